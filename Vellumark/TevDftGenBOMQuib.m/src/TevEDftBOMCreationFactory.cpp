// Checks a program's request for a bill of material and hands it to the report factory of the main view.
#include "TevDftGenBOMQuib.m/src/TevEDftBOMCreationFactory.h"

#include "TevIDftBOM.h"
#include "TevIReportFactory.h"
#include "TevIReportTable.h"
#include "base/Checks.h"
#include "base/Drafting.h"
#include "base/Features.h"
#include "base/Names.h"
#include "product/TevProduct.h"
#include "system/TevError.h"

namespace {

constexpr int kErrorLevel = 2;
constexpr unsigned char kKeepBomTypeOfStyle = 0;

HRESULT RefuseAsNoRoot() {
    TevResourceError error("Invalid Root Product", "TevEDftBOMCreationFactory");
    error.SetNLSParameters({"Input Product is not Root Object"});
    return TevError::GetReturn(kErrorLevel, std::move(error), nullptr, __FILE__, __LINE__);
}

TevIView_var CurrentMainView(const TevIDrawing_var& drawing) {
    const TevISheet_var sheet = drawing->GetCurrentSheet();
    return sheet ? sheet->GetMainView() : nullptr;
}

}  // namespace

HRESULT TevEDftBOMCreationFactory::CreateBOM(const double position[2], const TevIProduct_var& product,
                                             TevIDftGenBOM_var& bom) {
    TEV_REQUIRE_HANDLE(product, E_INVALIDARG);
    TEV_REQUIRE(IsPlace(position), E_INVALIDARG);
    const TevIDrawing_var drawing = this;
    TEV_REQUIRE_HANDLE(drawing, E_UNEXPECTED);
    const TevIPrdObject_var root = product;
    TEV_REQUIRE_HANDLE(root, E_UNEXPECTED);
    if (!root->IsRoot()) return RefuseAsNoRoot();

    const TevIReportFactory_var factory = CurrentMainView(drawing);
    TEV_REQUIRE_HANDLE(factory, E_UNEXPECTED);
    TevIReportTable_var table;
    TevIDftBOM_var made;
    TEV_REQUIRE_OK(factory->CreateBOM(position, product.get(), table, made, "", ToInt(BomType::AllLevels),
                                      kKeepBomTypeOfStyle),
                   E_UNEXPECTED);
    TEV_REQUIRE_HANDLE(table, E_UNEXPECTED);

    bom = made;
    if (CheckHandle(bom)) return S_OK;
    // A bill of material that the program cannot reach is one more for the drafter to find and delete.
    DiscardAll({DrawingTableOf(table), made});
    return E_UNEXPECTED;
}
