/*
 * Ties each "$type" string a level file may carry to the cell class built for it.
 */
#include "board/model/LevelTile.h"

#include "engine/json/Record.h"

// The static local is built on the first call and shared by reference afterwards. A cell class
// without a row here has no "$type" name to be read by. A null entry is accepted, so users of the
// cells check for null, as PieceOf does.
const eng::json::TypeTable<LevelTile>& LevelTile::JsonTypes() {
  static const auto table = eng::json::TypeTable<LevelTile>("LevelTile")
                                .Add<LevelTile>("Quorvane.Game.Common.LevelTile")
                                .Add<CandyTile>("Quorvane.Game.Common.CandyTile")
                                .Add<SpecialCandyTile>("Quorvane.Game.Common.SpecialCandyTile")
                                .Add<SpecialBlockTile>("Quorvane.Game.Common.SpecialBlockTile")
                                .Add<CollectableTile>("Quorvane.Game.Common.CollectableTile")
                                .Add<HoleTile>("Quorvane.Game.Common.HoleTile")
                                .Add<EmptyTile>("Quorvane.Game.Common.EmptyTile")
                                .Add<BombGemTile>("Quorvane.Game.Common.BombGemTile")
                                .Add<ScarabTile>("Quorvane.Game.Common.ScarabTile")
                                .WhenTypeMissing("Quorvane.Game.Common.LevelTile")
                                .AllowNull();
  return table;
}
