// Names for the numbers and texts that cross the interfaces and that several areas share.
#pragma once

/// The number behind a name, for an interface that takes an int.
template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

enum class BomType { FirstLevel = 0, AllLevels = 1 };

enum class LabelType { Digits = 0, Letters = 1 };

/// What becomes of the line of a product that has left the structure.
enum class DeletedProducts { Blank = 0, Remove = 1, Strike = 2, RemoveKeepingNumbers = 3 };

/// Whether a table takes the item that follows its last.
enum class TableRange { Open = 0, Closed = 1 };

/// The modes of TevEReportBuild::BuildReport.
enum class BuildMode { KeepLines = 0, FromScratch = 1 };

/// The modes of TevIReport::UpdateItemNumbers.
enum class Renumbering { AfterInsertion = 1, AfterRemoval = 2, AfterMove = 3, AfterMoveBack = 4 };

/// The attribute through which a bill of material links its root product.
inline constexpr const char* kRootProductAttribute = "PointedRootProd";

/// The ids of the rows that show no item.
inline constexpr int kTitleRowId = -1;
inline constexpr int kUserRowId = 0;

/// The properties that the library computes itself. Any other id names an attribute of the product.
namespace PropertyId {
inline constexpr const char* kItemNumber = "ItemNumber";
inline constexpr const char* kQuantity = "Quantity";
inline constexpr const char* kMaterial = "Material";
inline constexpr const char* kMaterialName = "MaterialName";
inline constexpr const char* kMaterialTitle = "MaterialTitle";
inline constexpr const char* kDeclaredWeight = "DeclaredWeight";
inline constexpr const char* kComputedWeight = "ComputedWeight";
inline constexpr const char* kFindNumber = "FindNumber";
inline constexpr const char* kBallooningInfo = "V_YorlBallooningInfo";
}  // namespace PropertyId

/// The message catalog of the properties' titles.
inline constexpr const char* kPropertyMessages = "TevDrwFrameReportedProp";

/// The host's opaque arguments for following a link: through an attribute, and through its link service.
inline constexpr int kLinkResolution = 2;
inline constexpr int kLinkFlavour = 3;
