/*
 * Builds the complete set of mechanics for one board and hands over ownership through the returned
 * value. Nothing is kept here between calls, so each call gives fresh objects and two boards do
 * not share mechanic state. The one link made between mechanics is the parent registry, which four
 * of the level mechanics receive as they are constructed. The conveyor and the cell filler are
 * built apart from the list and stand beside it in the result.
 */
#include "mechanics/GameMechanics.h"

#include <memory>

#include "mechanics/BallGameMechanic.h"
#include "mechanics/BigBombBoxGameMechanic.h"
#include "mechanics/BlockParentRegistry.h"
#include "mechanics/BombGemGameMechanic.h"
#include "mechanics/BonusBombGeneratorGameMechanic.h"
#include "mechanics/BonusDoubleGeneratorGameMechanic.h"
#include "mechanics/BonusGeneratorGameMechanic.h"
#include "mechanics/ChainGeneratorMechanic.h"
#include "mechanics/CherryGameMechanics.h"
#include "mechanics/ChocolateGameMechanic.h"
#include "mechanics/ColorBoxGameMechanic.h"
#include "mechanics/ColorGeneratorGameMechanic.h"
#include "mechanics/ColorUnbreakableBoxGameMechanic.h"
#include "mechanics/ColorfulDropGameMechanic.h"
#include "mechanics/ConnectedObsGameMechanic.h"
#include "mechanics/GemGenerator.h"
#include "mechanics/HoneyGameMechanic.h"
#include "mechanics/HoneycombGameMechanic.h"
#include "mechanics/IceGameMechanic.h"
#include "mechanics/ItemsGeneratorDestroyableGameMechanic.h"
#include "mechanics/ItemsGeneratorGameMechanic.h"
#include "mechanics/KeyPathGameMechanic.h"
#include "mechanics/LampGameMechanic.h"
#include "mechanics/LampGeneratorGameMechanic.h"
#include "mechanics/LayeredObstacleGameMechanic.h"
#include "mechanics/LinkedObsGameMechanic.h"
#include "mechanics/MarshmallowGameMechanic.h"
#include "mechanics/MovableRainbowTileGeneratorGameMechanic.h"
#include "mechanics/MovableWaterlillyGameMechanic.h"
#include "mechanics/MultiColorBoxGameMechanic.h"
#include "mechanics/MultilayerBlockGameMechanic.h"
#include "mechanics/MultilayerCollectableLayerGameMechanic.h"
#include "mechanics/MultilayerCollectableWithDropGameMechanic.h"
#include "mechanics/NMCollectableGeneratorGameMechanic.h"
#include "mechanics/NewMultilayerCollectableLayerGameMechanic.h"
#include "mechanics/OverlayerGameMechanic.h"
#include "mechanics/PoisonedIceGameMechanic.h"
#include "mechanics/RainbowTileGameMechanic.h"
#include "mechanics/RainbowTileGeneratorGameMechanic.h"
#include "mechanics/ScarabGameMechanic.h"
#include "mechanics/SwitchableDropGameMechanic.h"
#include "mechanics/SyrupGameMechanic.h"
#include "mechanics/SyrupGeneratorGameMechanic.h"
#include "mechanics/Transporter.h"
#include "mechanics/WaterLilyGameMechanic.h"
#include "mechanics/WatermelonGameMechanics.h"

// The registry is a local shared pointer: once this function returns, the mechanics that kept a
// copy hold it, and it lives as long as the last of them. A second call makes a second registry,
// so blocks of different boards do not mix.
GameMechanicList CreateGameMechanics() {
  // The step-counting 2x2 blocks share the list of their parents placed in the running level.
  auto blockParents = std::make_shared<BlockParentRegistry>();
  GameMechanicList list;
  // Each slot is written by its number, from 0 to 42 for the 43 mechanics. A new mechanic needs a
  // slot of its own: using a number twice would replace the mechanic stored there first, and
  // leaving one out would leave its slot without a mechanic.
  list[0] = std::make_unique<IceGameMechanic>();
  list[1] = std::make_unique<PoisonedIceGameMechanic>();
  list[2] = std::make_unique<MarshmallowGameMechanic>();
  list[3] = std::make_unique<ColorBoxGameMechanic>();
  list[4] = std::make_unique<HoneycombGameMechanic>();
  list[5] = std::make_unique<KeyPathGameMechanic>();
  list[6] = std::make_unique<LampGameMechanic>();
  list[7] = std::make_unique<BonusBombGeneratorGameMechanic>();
  list[8] = std::make_unique<BonusDoubleGeneratorGameMechanic>();
  list[9] = std::make_unique<BonusGeneratorGameMechanic>();
  list[10] = std::make_unique<ConnectedObsGameMechanic>();
  list[11] = std::make_unique<MultilayerCollectableLayerGameMechanic>();
  list[12] = std::make_unique<MultilayerCollectableWithDropGameMechanic>();
  // The pointer is passed by name and not moved, because slots 14, 29 and 30 need it after this
  // one. Moving it here would hand an empty pointer to those three.
  list[13] = std::make_unique<SyrupGeneratorGameMechanic>(blockParents);
  list[14] = std::make_unique<BigBombBoxGameMechanic>(blockParents);
  list[15] = std::make_unique<WaterLilyGameMechanic>();
  list[16] = std::make_unique<ItemsGeneratorGameMechanic>();
  list[17] = std::make_unique<SyrupGameMechanic>();
  list[18] = std::make_unique<HoneyGameMechanic>();
  list[19] = std::make_unique<ChocolateGameMechanic>();
  list[20] = std::make_unique<BallGameMechanic>();
  list[21] = std::make_unique<CherryGameMechanics>();
  list[22] = std::make_unique<WatermelonGameMechanics>();
  list[23] = std::make_unique<ColorUnbreakableBoxGameMechanic>();
  list[24] = std::make_unique<MultilayerBlockGameMechanic>();
  list[25] = std::make_unique<MovableWaterlillyGameMechanic>();
  list[26] = std::make_unique<RainbowTileGeneratorGameMechanic>();
  list[27] = std::make_unique<RainbowTileGameMechanic>();
  list[28] = std::make_unique<NewMultilayerCollectableLayerGameMechanic>();
  // This slot and the next must get the same registry as slots 13 and 14; a registry made on the
  // spot would hide their parents from the other step-counting blocks.
  list[29] = std::make_unique<NMCollectableGeneratorGameMechanic>(blockParents);
  list[30] = std::make_unique<LampGeneratorGameMechanic>(blockParents);
  list[31] = std::make_unique<ColorGeneratorGameMechanic>();
  list[32] = std::make_unique<LinkedObsGameMechanic>();
  list[33] = std::make_unique<LayeredObstacleGameMechanic>();
  list[34] = std::make_unique<BombGemGameMechanic>();
  list[35] = std::make_unique<ScarabGameMechanic>();
  list[36] = std::make_unique<MovableRainbowTileGeneratorGameMechanic>();
  list[37] = std::make_unique<ColorfulDropGameMechanic>();
  list[38] = std::make_unique<MultiColorBoxGameMechanic>();
  list[39] = std::make_unique<ItemsGeneratorDestroyableGameMechanic>();
  list[40] = std::make_unique<SwitchableDropGameMechanic>();
  list[41] = std::make_unique<OverlayerGameMechanic>();
  list[42] = std::make_unique<ChainGeneratorMechanic>();
  return list;
}

// The list is created complete, with its registry already shared out, before the other two parts
// are added. Neither of those takes the list or the registry, so their order does not matter to
// this function.
BoardMechanics CreateBoardMechanics() {
  BoardMechanics m;
  m.list = CreateGameMechanics();
  m.conveyor = std::make_unique<Transporter>();
  // The filler is called through its own interface and has no slot number, so adding or exchanging
  // it leaves the numbering of the list untouched.
  m.filler = std::make_unique<GemGenerator>();
  return m;
}
