#pragma once

#include <QString>

namespace veltro {

// Where the program finds its files. The program folder holds Veltro_Main.ini,
// the language files, the pictures and the help pages; the working folders
// "Results/", "TestResults/" and "PDF_Report/" live beside them when the
// program folder is writable, otherwise in the user's data folder (an
// installed program in Program Files or /usr may not write there).
struct ProgramFolders {
    QString Program;
    QString Working;  // holds Results/, TestResults/, PDF_Report/
    bool WorkingBesideProgram = true;

    QString ProgramFile(const QString& name) const;
    QString Results() const;
    QString TestResults() const;
    QString PdfReport() const;
    QString Images() const;
    QString Help() const;
};

// The program folder: `explicitDir` when given, else VELTRO_PROGRAM_DIR, else
// the folder of the executable when it holds the program's data, else the
// installed data folder (share/veltro beside the executable's bin/). The
// working folders are created when missing.
ProgramFolders ResolveProgramFolders(const QString& explicitDir);

}  // namespace veltro
