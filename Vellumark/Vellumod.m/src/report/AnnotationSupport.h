#pragma once

#include "Vellumod.h"

/// The work of TevIReportFactory::CreateTPSReportSupport.
HRESULT CreateAnnotationSupport(const TevBaseUnknown_var& source, const TevBaseUnknown_var& support,
                                TevBaseUnknown*& annotation);
