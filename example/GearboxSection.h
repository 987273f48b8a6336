// What a real host would compute from the gearbox's solids: a section through both shafts.
#pragma once

#include "scene/GeneratedViews.h"
#include "scene/Products.h"

/// Draws each part that the gearbox has now, in place of what the view showed.
void DrawSection(const scene::GeneratedView& view, const scene::Product& gearbox);
