/*
 * Runs ComputeCommandStates over a table of documents, port states and selected items, and checks
 * each command's enabled state against its expected value.
 */
#include "core/app/command_states.h"

#include <gtest/gtest.h>

namespace veltro {
namespace {

TEST(CommandStates, DocumentsPortAndSelectedCurves) {
    TStructItemData plain;
    TStructItemData curve;
    // Two points make this item a curve. stepVoltage differs from it only in FunctionCode 6, which
    // the table expects to keep Graph but lose ShowResults.
    curve.Graph.Points = {{500, 1e9, 0}, {500, 2e9, 1}};
    TStructItemData stepVoltage = curve;
    stepVoltage.Graph.FunctionCode = 6;
    TStructItemData solar;
    // The PV item has a single point in SolarGraph and none in Graph, yet the table expects Graph
    // enabled and ShowResults off.
    solar.SolarGraph.Points.resize(1);

    const struct {
        const char* name;
        CommandStateInput input;
        bool save, graph, showResults, release, download, exportCommand;
    } cases[] = {
        {"no document", {false, false, nullptr, false}, false, false, false, true, true, false},
        {"document, nothing selected", {true, false, nullptr, false}, true, true, true, false, true, false},
        {"port open", {true, true, nullptr, true}, true, true, true, false, false, true},
        {"plain item", {true, false, &plain, false}, true, false, false, false, true, false},
        {"curve", {true, false, &curve, false}, true, true, true, false, true, false},
        {"step-voltage curve", {true, false, &stepVoltage, false}, true, true, false, false, true, false},
        {"PV curve", {true, false, &solar, false}, true, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        const CommandStates states = ComputeCommandStates(c.input);
        // Save, LightReport, MoveUpDown and Close are all checked against the one save column, so
        // these four commands must agree in every case.
        EXPECT_EQ(states.Save, c.save) << c.name;
        EXPECT_EQ(states.LightReport, c.save) << c.name;
        EXPECT_EQ(states.MoveUpDown, c.save) << c.name;
        EXPECT_EQ(states.Close, c.save) << c.name;
        EXPECT_EQ(states.Graph, c.graph) << c.name;
        EXPECT_EQ(states.ShowResults, c.showResults) << c.name;
        // In the table, ReleaseMoveUpDown is on only with no document, DownLoad is off only with
        // the port open, and Export is on only with the port open.
        EXPECT_EQ(states.ReleaseMoveUpDown, c.release) << c.name;
        EXPECT_EQ(states.DownLoad, c.download) << c.name;
        EXPECT_EQ(states.Export, c.exportCommand) << c.name;
    }
}

}  // namespace
}  // namespace veltro
