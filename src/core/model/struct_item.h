#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/result_value.h"

namespace veltro {

// One point of a resistance recording: the test voltage (V), the resistance (Ohm; above 1e36 the instrument
// was over its range) and the time since the start (s).
struct TGraphPoint {
    double Voltage = 0, Resistance = 0, Time = 0;
};

// Date and time of day as the recording states them; fields the text did not carry stay 0.
struct GraphDateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// A resistance recording over time, read from an item's curve text when the document is opened.
struct TGraphData {
    int32_t FunctionCode = 0;
    GraphDateTime Start;
    // Display limits (Rlo, Rhi) and the nominal limit of the resistance, in Ohm.
    double Rlo = 0, Rhi = 0, Rnom = 0;
    // Scale kinds of the resistance and the voltage: "LIN" or "LOG".
    std::string RScale = "LIN", UScale = "LIN";
    // Lowest and highest test voltage (V), first and last time (s).
    double ULow = 0, UHigh = 0, TStart = 0, TEnd = 0;
    std::vector<TGraphPoint> Points;
};

// One point of a PV curve: measured voltage, measured current, STC voltage, STC current, measured power and
// STC power.
struct TGraph_Piont {
    TResultValue UMeasured, IMeasured, UStc, IStc, PMeasured, PStc;
};

// The largest current, voltage and power of one curve and the axis maxima chosen for them.
struct SolarCurveScale {
    double LargestI = 0, LargestU = 0, LargestP = 0;
    double AxisMaxI = 0, AxisMaxU = 0, AxisMaxP = 0;
};

// A recorded PV current-voltage curve, filled by the decoding of a U-I record of the item.
struct TGraphData_Solar {
    // The number of points the record declares; fewer points are held when the record breaks off.
    int32_t DeclaredPoints = 0;
    SolarCurveScale Measured, Stc;
    std::vector<TGraph_Piont> Points;
};

// The data record of one structure item, fields in the order of the item record.
struct TStructItemData {
    // Links inside the document: the item's own ID, its parent's ID (-1 under the root) and its previous
    // sibling's ID (-1 for a first child), and its kind code (see item_kinds.h).
    int32_t ID = 0, PID = -1, BID = -1, Type = 0;
    // Name shown in the tree.
    std::string Name;
    // Display lines in result text markup: the "ResText" lines of a project file.
    std::vector<std::string> ResText;
    // The number of display lines that hold a result ("#L1"): one row each in the results table.
    int32_t ResultCount = 0;
    // The instrument's verdict for the whole item; 5 when the instrument gave none.
    uint8_t StoredVerdict = 5;
    // Result records ("FP_String" lines), kept only for stored tests.
    std::vector<std::string> FPString;
    // Recorded curve: its text form ("GraphString" line) and the decoded curves.
    std::string GraphString;
    TGraphData Graph;
    TGraphData_Solar SolarGraph;
    // Layout version of the result records of this item's tests; 0 and 1 are the basic layout.
    int32_t ProtVer = 0;
    // The item's verdict from the last evaluation (see verdict_evaluation.h): 0 passed, 1 failed,
    // 7 incomplete, 5 no results below, 3 a record whose function code could not be read.
    uint8_t ItemVerdict = 0;
};

}  // namespace veltro
