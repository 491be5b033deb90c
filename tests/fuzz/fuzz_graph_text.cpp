// Any curve text, in either layout, read into a recording and prepared as the graph window, its read-out and
// the measurement table use it: it must return, never crash or read past the end, hold no more points than
// the text has marks for, and give ticks and decimation bounded by what they are asked for.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/graphs/axis_scale.h"
#include "core/graphs/decimation.h"
#include "core/graphs/graph_text.h"
#include "core/graphs/measurement_table.h"
#include "core/graphs/resistance_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    // The first byte chooses the layout and the flag auto range.
    const std::string_view record = data[0] % 2 == 0 ? "F;202;2;1;" : "F;2;1;1;";
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const veltro::TGraphData recording = veltro::ReadGraphText(record, text);
    // Each point needs at least its own mark: three ";" in the one layout, its 0x14 in the other.
    if (recording.Points.size() > text.size())
        __builtin_trap();
    const veltro::ResistanceGraph graph = veltro::PrepareResistanceGraph(recording, (data[0] & 2) != 0);
    for (std::size_t i = 0; i < recording.Points.size(); ++i)
        veltro::CursorTexts(recording, graph, i);
    veltro::MeasurementTable(recording);
    for (const veltro::ChartAxis* axis : {&graph.Content.Left, &graph.Content.Right, &graph.Content.Bottom}) {
        const veltro::AxisRange range = veltro::ShownRange(*axis, 1e-3);
        if (veltro::AxisTicks(range, axis->Kind, 12).size() > 200)
            __builtin_trap();
    }
    const auto& points = graph.Content.Series[veltro::kResistanceSeries].Points;
    const veltro::AxisRange bottom = veltro::ShownRange(graph.Content.Bottom, 0);
    if (veltro::Decimate(points, bottom.Min, bottom.Max, 8).size() > points.size())
        __builtin_trap();
    return 0;
}
