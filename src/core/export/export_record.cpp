/*
 * Sorts a decoded record into the measurement variants that decide which columns it fills, working
 * only from its function code, its sub-function and, for loops, the loop kind. Each family has a
 * triple of codes, such as 5, 53 and 105 for the loop. Phases or pairs come from sub-function
 * ranges through IndexFrom, counted from 0.
 */
#include "core/export/export_record.h"

#include <algorithm>

namespace veltro {
namespace {

bool IsAnyOf(int code, std::initializer_list<int> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

// The phase or pair of sub-functions `first` … `first + count - 1`, -1 outside.
int IndexFrom(int subFunction, int first, int count) {
    // For example IndexFrom(14, 13, 3) gives 1, and 16 with the same range gives -1.
    return subFunction >= first && subFunction < first + count ? subFunction - first : -1;
}

bool IsRcd(const ExportRecord& record) {
    return IsAnyOf(record.Code, {6, 54, 106});
}

bool IsLoop(const ExportRecord& record) {
    return IsAnyOf(record.Code, {5, 53, 105});
}

bool IsLine(const ExportRecord& record) {
    return IsAnyOf(record.Code, {4, 52, 104});
}

bool IsPowerVariant(const ExportRecord& record, int subFunction) {
    return record.Code == 65 && record.SubFunction == subFunction;
}

bool IsSolarVariant(const ExportRecord& record, int subFunction) {
    return record.Code == 66 && record.SubFunction == subFunction;
}

bool HasAllSixValues(const TGraph_Piont& point) {
    for (const TResultValue* value :
         {&point.UMeasured, &point.IMeasured, &point.UStc, &point.IStc, &point.PMeasured, &point.PStc}) {
        if (value->Value.empty())
            return false;
    }
    return true;
}

}  // namespace

bool IsPvInsulation(const ExportRecord& record) {
    return record.Code == 55 && record.SubFunction == 5;
}

bool IsRocPlus(const ExportRecord& record) {
    return record.Code == 55 && record.SubFunction == 6;
}

bool IsRocMinus(const ExportRecord& record) {
    return record.Code == 55 && record.SubFunction == 7;
}

bool IsRoc(const ExportRecord& record) {
    return record.Code == 55 && record.SubFunction == 18;
}

// Sub-functions 10 to 17 of code 55 give pairs 0 to 7; sub-function 13 gives pair 3.
int InsulationPair(const ExportRecord& record) {
    return record.Code == 55 ? IndexFrom(record.SubFunction, 10, 8) : -1;
}

// All three RCD codes number their tests at one phase alike: contact voltage 10 to 12, trip time 13 to 15,
// trip current 16 to 18, automatic sequence 19 to 21.
int ContactVoltagePhase(const ExportRecord& record) {
    return IsRcd(record) ? IndexFrom(record.SubFunction, 10, 3) : -1;
}

int TripTimePhase(const ExportRecord& record) {
    return IsRcd(record) ? IndexFrom(record.SubFunction, 13, 3) : -1;
}

int TripCurrentPhase(const ExportRecord& record) {
    return IsRcd(record) ? IndexFrom(record.SubFunction, 16, 3) : -1;
}

int AutoTestPhase(const ExportRecord& record) {
    return IsRcd(record) ? IndexFrom(record.SubFunction, 19, 3) : -1;
}

// Behind an RCD: 13 to 15 (the phases) for every loop code, 2 for code 53 and 3 for code 105; the older
// testers also say so by the loop kind 3 to 5.
bool IsLoopBehindRcd(const ExportRecord& record) {
    // Code 53 decides by its sub-function alone and never reads the loop kind. Codes 5 and 105
    // also count as behind an RCD when the loop kind is 3, 4 or 5.
    if (!IsLoop(record))
        return false;
    if (IndexFrom(record.SubFunction, 13, 3) >= 0)
        return true;
    if (record.Code == 53)
        return record.SubFunction == 2;
    const uint8_t loopKind = record.Data.ZLoop.Setting;
    return (record.Code == 105 && record.SubFunction == 3) || (loopKind >= 3 && loopKind <= 5);
}

bool IsPlainLoop(const ExportRecord& record) {
    return IsLoop(record) && !IsLoopBehindRcd(record);
}

int LoopPhase(const ExportRecord& record) {
    if (!IsLoop(record))
        return -1;
    // Plain phases 10 to 12 and behind-RCD phases 13 to 15 map to the same 0 to 2, so sub-function
    // 14 gives phase 1.
    const int plain = IndexFrom(record.SubFunction, 10, 3);
    return plain >= 0 ? plain : IndexFrom(record.SubFunction, 13, 3);
}

int LinePair(const ExportRecord& record) {
    if (!IsLine(record))
        return -1;
    const int pair = IndexFrom(record.SubFunction, 10, 6);
    // Code 52 also numbers its pairs 16 to 21, which IsVoltageDrop counts as voltage drop:
    // sub-function 18 gives pair 2 for code 52 but -1 for codes 4 and 104.
    return pair >= 0 || record.Code != 52 ? pair : IndexFrom(record.SubFunction, 16, 6);
}

bool IsVoltageDrop(const ExportRecord& record) {
    // Other line codes mark voltage drop with sub-function 3 only.
    if (record.Code == 52)
        return record.SubFunction == 1 || IndexFrom(record.SubFunction, 16, 6) >= 0;
    return IsLine(record) && record.SubFunction == 3;
}

bool IsLowOhm(const ExportRecord& record) {
    return IsAnyOf(record.Code, {3, 56, 103}) && record.SubFunction == 1;
}

// Every other record of the continuity family, the older testers' protective-conductor variants included.
bool IsContinuity(const ExportRecord& record) {
    return IsAnyOf(record.Code, {3, 56, 103}) && record.SubFunction != 1;
}

// Code 65 carries power, energy and harmonics as sub-functions 1, 2 and 3; code 66 carries the
// open-circuit and curve variants as 2 and 5.
bool IsPower(const ExportRecord& record) {
    return IsPowerVariant(record, 1);
}

bool IsEnergy(const ExportRecord& record) {
    return IsPowerVariant(record, 2);
}

bool IsHarmonics(const ExportRecord& record) {
    return IsPowerVariant(record, 3);
}

bool IsOpenCircuit(const ExportRecord& record) {
    return IsSolarVariant(record, 2);
}

bool IsCurve(const ExportRecord& record) {
    return IsSolarVariant(record, 5);
}

bool HasCompleteCurve(const ExportRecord& record) {
    const TGraphData_Solar& curve = record.Item.SolarGraph;
    // The declared count is checked positive before the cast, so a curve declaring 0 points is
    // never complete. A curve with fewer or more points than declared also fails, as does one with
    // any point missing one of its six values.
    return IsCurve(record) && curve.DeclaredPoints > 0 &&
           curve.Points.size() == static_cast<std::size_t>(curve.DeclaredPoints) &&
           std::ranges::all_of(curve.Points, HasAllSixValues);
}

}  // namespace veltro
