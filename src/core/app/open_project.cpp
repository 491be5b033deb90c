#include "core/app/open_project.h"

#include "core/graphs/graph_text.h"
#include "core/link/identity/edition_key.h"
#include "core/results/item_results.h"
#include "core/results/verdicts/verdict_evaluation.h"

namespace veltro {
namespace {

// Decodes every result record of the document for its edition and rolls the verdicts up to the groups.
void DecodeDocument(ProjectData& project, int wrapColumns) {
    if (!project.Tree)
        return;
    // One scratch record serves every item: decoding leaves only the family of the last record filled.
    TResultsData decoded;
    const DisplayContext display{project.Instrument.EditionKey, wrapColumns};
    for (TItemsData* node : project.Tree->DepthFirst()) {
        if (node->IsRoot())
            continue;
        project.UnknownFunction |= DecodeItemRecords(node->Data, display, decoded);
        ReadItemGraph(node->Data);
    }
    RollUpVerdicts(*project.Tree);
}

ProjectReadResult Read(std::string_view bytes, const OpenContext& context) {
    return ReadProject(bytes, context.Pages, context.ConfiguredCodePage, context.RootName,
                       context.PlaceholderName);
}

}  // namespace

ProjectReadResult OpenProject(std::string_view bytes, const OpenContext& context) {
    ProjectReadResult result = Read(bytes, context);
    // The file does not keep the edition; the document's results follow the edition its versions name.
    result.Project.Instrument.EditionKey = DocumentEditionKey(result.Project.Instrument);
    DecodeDocument(result.Project, context.WrapColumns);
    return result;
}

ProjectReadResult DocumentFromDownload(const DownloadRun& run, const OpenContext& context) {
    ProjectReadResult result = Read(run.FileBytes, context);
    result.Project.Instrument = run.Instrument;
    DecodeDocument(result.Project, context.WrapColumns);
    return result;
}

}  // namespace veltro
