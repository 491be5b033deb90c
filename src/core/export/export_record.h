#pragma once

#include "core/model/struct_item.h"
#include "core/results/decode/results_data.h"

namespace veltro {

// One result record as the export sees it: its decoded values, the family record its function code fills
// (none for an unknown code), its function code and sub-function, and the measurement item it belongs to
// (for the item's curve).
struct ExportRecord {
    const TResultsData& Data;
    const FamilySettings* Family = nullptr;
    int Code = 0;
    int SubFunction = 0;
    const TStructItemData& Item;
};

// The measurement variants that decide which columns a record fills. Phases and pairs count from 0.
bool IsPvInsulation(const ExportRecord& record);
bool IsRocMinus(const ExportRecord& record);
bool IsRocPlus(const ExportRecord& record);
bool IsRoc(const ExportRecord& record);
// The conductor pair of an insulation record of the newer testers (0 … 7), -1 for none.
int InsulationPair(const ExportRecord& record);

// RCD tests at one phase: the phase (0 … 2), or -1 when the record is no such test.
int TripCurrentPhase(const ExportRecord& record);
int TripTimePhase(const ExportRecord& record);
int AutoTestPhase(const ExportRecord& record);
int ContactVoltagePhase(const ExportRecord& record);

bool IsPlainLoop(const ExportRecord& record);
bool IsLoopBehindRcd(const ExportRecord& record);
// The phase of a loop record tested at one phase (0 … 2), -1 for none.
int LoopPhase(const ExportRecord& record);

// The pair of a line-impedance record tested at one pair (0 … 5: L1/N, L2/N, L3/N, L1/L2, L1/L3, L2/L3),
// -1 for none.
int LinePair(const ExportRecord& record);
bool IsVoltageDrop(const ExportRecord& record);

bool IsLowOhm(const ExportRecord& record);
bool IsContinuity(const ExportRecord& record);

bool IsPower(const ExportRecord& record);
bool IsEnergy(const ExportRecord& record);
bool IsHarmonics(const ExportRecord& record);

bool IsOpenCircuit(const ExportRecord& record);
bool IsCurve(const ExportRecord& record);
// A U-I record of an item whose curve holds every point it declares, each with all six values.
bool HasCompleteCurve(const ExportRecord& record);

}  // namespace veltro
