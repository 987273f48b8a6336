// What the example starts from, and what a real host's user would have made: an assembly and an empty drawing.
#pragma once

#include "scene/DesignTables.h"
#include "scene/Drawings.h"
#include "scene/Products.h"

/// The top right corner of the sheet, in line with the title block.
inline constexpr double kBomPosition[2] = {230, 287};
/// Above the title block.
inline constexpr double kVariantsPosition[2] = {230, 87};
/// Left of the tables, with room for the balloons, which stand 50 mm off the geometry.
inline constexpr scene::PaperPoint kSectionPosition = {150, 135};
inline constexpr double kSectionScale = 0.5;

scene::Product MakePart(const std::string& name, const std::string& description, const std::string& material);

/// A single-stage gearbox. Its two shafts run in four bearing units, which are one sub-assembly.
scene::Product MakeGearbox();

/// The ratios in which the gearbox is built, all at one centre distance.
scene::DesignTable MakeVariants();

/// An A3 sheet with its title block, and a standard with a bill-of-material style.
scene::Drawing MakeGearboxDrawing();
