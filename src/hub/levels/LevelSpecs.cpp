/*
 * Names each record's members to a FieldVisitor, which gets them by reference and so can fill them
 * as well as read them. A member added to a struct takes part in its defaulted == at once, but a
 * visitor sees it only when it is listed here too.
 */
#include "hub/levels/LevelSpecs.h"

#include "engine/data/Json.h"

namespace flonk {

void SpotSpec::Fields(FieldVisitor& field) {
    field("col", col);
    field("row", row);
    field("flavor", flavor);
    // Passed as plain text: the settings inside the JSON are not visited with the spot.
    field("extra", extra);
}

void ItemSpec::Fields(FieldVisitor& field) {
    field("col", col);
    field("row", row);
    field("flavor", flavor);
    field("color", color);
    field("extra", extra);
}

void EmitItemSpec::Fields(FieldVisitor& field) {
    field("flavor", flavor);
    field("color", color);
    field("extra", extra);
    field("rate", rate);
    field("maxTotal", maxTotal);
    field("minOnBoard", minOnBoard);
    field("maxOnBoard", maxOnBoard);
    field("minEmitInterval", minEmitInterval);
    field("maxEmitInterval", maxEmitInterval);
}

void EmitterSpec::Fields(FieldVisitor& field) {
    field("col", col);
    field("row", row);
    field("flavor", flavor);
    field("color", color);
    field("special", special);
    // A list of records with a Fields of their own, so a change to EmitItemSpec needs nothing
    // here.
    field("emitItemSpecs", emitItemSpecs);
}

void PortalSpec::Fields(FieldVisitor& field) {
    field("sourceCol", sourceCol);
    field("sourceRow", sourceRow);
    field("targetCol", targetCol);
    field("targetRow", targetRow);
}

void ShifterSpec::Fields(FieldVisitor& field) {
    field("sourceCol", sourceCol);
    field("sourceRow", sourceRow);
    field("targetCol", targetCol);
    field("targetRow", targetRow);
    field("flavor", flavor);
    field("extra", extra);
}

void LevelGoalSpec::Fields(FieldVisitor& field) {
    field("flavor", flavor);
    field("count", count);
}

} // namespace flonk
