// What a 3D-annotation balloon points at, for the areas that link it and those that relink it.
#pragma once

#include "TevIReport.h"
#include "base/Checks.h"
#include "drafting/TevText.h"

/// The product that the first leader of the balloon points at, at the level of the product path that the report
/// lists; null when the balloon has no leader or its end tells no product.
TevBaseUnknown_var PointedProduct(const TevIDrwEltWithLeader_var& balloon, const TevIReport_var& report);

/// The 3D-annotation balloon that shows its text through `drawable`; null for a balloon of a drawing's view.
TevIDrwEltWithLeader_var AnnotationOfDrawable(const TevISpecObject_var& drawable);
/// The same, among what `pointing`, the drawable's ListPointing, holds.
TevIDrwEltWithLeader_var AnnotationOfDrawable(const TevISpecObject_var& drawable,
                                              const TevListPtrTevSpecPointing& pointing);
