/*
 * Plays one level from loading to its result inside a headless engine, and also reads level files
 * into summaries without playing them. PlayLevel puts the resources and settings in place before
 * it loads the scene, then alternates between judging candidate moves on the live board and
 * dragging the best one through the pointer input. A run that stops short returns early with the
 * reason in its error field. PlayLevel, Summarise and ResourcesRoot each build an engine of their
 * own from the same fixed options. A level file given by path replaces the text of the level's
 * resource, so that has to happen before anything loads the level.
 */
#include "levels/LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <limits>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "autoplay/MoveScorer.h"
#include "board/api/GameMechanicInterfaces.h"
#include "board/model/GameConfiguration.h"
#include "board/model/Goal.h"
#include "board/model/Level.h"
#include "board/scene/GameScene.h"
#include "board/turn/GameBoard.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "events/LiveEvents.h"
#include "flow/EndGamePopup.h"
#include "flow/LevelScene.h"
#include "flow/NoMovesOrTimePopup.h"
#include "flow/WinPopup.h"
#include "game/AdsLifecycleManager.h"
#include "game/GameServices.h"
#include "game/StoredKeys.h"
#include "game/ZiraziRoravManager.h"
#include "mechanics/GameMechanics.h"
#include "tutorials/TutorialManager.h"

namespace levels {

void FixedRunEngineOptions(eng::EngineOptions& e, uint64_t seed, const std::string& resourcesDir) {
  e.headless = true;
  e.seed = seed;
  e.resourcesDir = resourcesDir;
  e.screen.width = 1080;
  e.screen.height = 1920;
  auto clock = std::make_shared<eng::ManualClock>();
  // The clock's epoch plus 20460 whole days and 10 hours, so a run starts ten hours into a UTC day
  // and not at a day's edge.
  clock->SetUtc(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20460 + 10));
  e.clock = clock;
}

namespace {

eng::EngineOptions Options(const RunOptions& o) {
  eng::EngineOptions e;
  FixedRunEngineOptions(e, o.seed, o.resourcesDir);
  return e;
}

// True when at least one object of type T is open; one that is already closing does not count.
template <class T>
bool Shown(eng::SceneManager& scenes) {
  for (T* t : scenes.FindObjectsOfType<T>())
    if (!t->isClosing()) return true;
  return false;
}

// Every goal has to be complete, so a level with an empty goal list counts as met, while a board
// without a level does not.
bool GoalsMet(const GameBoard& board) {
  if (!board.level) return false;
  for (const auto& g : board.level->goals)
    if (!g->IsComplete(board.gameState, *board.level)) return false;
  return true;
}

// Cuts one suffix, and only at the very end of the name. The longer suffixes come first:
// "FooGameMechanic" becomes "Foo", where trying "Mechanic" first would leave "FooGame".
std::string ShortName(std::string name) {
  for (const char* suffix : {"GameMechanics", "GameMechanic", "Mechanic"})
    if (const size_t at = name.rfind(suffix); at != std::string::npos && at + std::strlen(suffix) == name.size())
      return name.substr(0, at);
  return name;
}

// The file's text stands in for the resource "Levels/<level>".
bool UseLevelFile(eng::Engine& engine, int level, const std::string& file) {
  std::ifstream in(file);
  // A file that cannot be opened leaves the resource as it was, and the callers turn the false
  // into their error text.
  if (!in) return false;
  std::stringstream text;
  text << in.rdbuf();
  engine.resources().SetText(Level::ResourceName(level), text.str());
  return true;
}

}  // namespace

RunResult PlayLevel(const RunOptions& options) {
  RunResult result;
  eng::log::SetMinimumLevel(eng::log::Level::Error);
  eng::Engine engine(Options(options));
  engine.System<eng::TweenSystem>();
  eng::Prefs().Open(":memory:");
  if (!options.levelFile.empty() && !UseLevelFile(engine, options.level, options.levelFile)) {
    result.error = "cannot read " + options.levelFile;
    return result;
  }
  // Checked after the replacement above, so a level that exists only as options.levelFile passes.
  if (!engine.resources().Exists(Level::ResourceName(options.level))) {
    result.error = "no file for level " + std::to_string(options.level);
    return result;
  }
  if (options.limit) {
    // The same file with another limit, read by the game as it reads the shipped one.
    const std::optional<std::string> text = engine.resources().LoadText(Level::ResourceName(options.level));
    // With the last argument false the parser returns a discarded value on bad text and does not
    // throw, which is what the next check looks for.
    nlohmann::json json = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    if (json.is_discarded()) {
      result.error = "the level file is not JSON";
      return result;
    }
    json["limit"] = *options.limit;
    engine.resources().SetText(Level::ResourceName(options.level), json.dump());
  }
  {
    eng::BuildScope scope;
    BuildGameManagerObject();
  }
  ZiraziRoravManager* manager = ZiraziRoravManager::instance.get();
  if (!manager || !manager->config) {
    result.error = "the game manager did not start";
    return result;
  }
  BuildLiveEventsObject();
  if (AdsLifecycleManager* ads = AdsLifecycleManager::instance.get()) ads->Init();
  // The level played as it is met in the progression: the next level to play.
  StoredKeys::SetNextLevel(options.level);
  manager->SetLastSelectedLevel(options.level);
  RegisterTutorialTemplates();
  // The larger of the two numbers keeps a level beyond the count in range: with 40 levels counted
  // and level 45 asked for, 45 is passed.
  RegisterLevelScene({std::max(options.level, Level::Count()), true, BoardPresentation::Instant});
  engine.scenes().LoadScene("LevelScene");

  GameScene* scene = nullptr;
  GameBoard* board = nullptr;
  // The condition looks the scene up again on each check and stores what it finds, so `scene` and
  // `board` are already set when the wait ends. Both are captured by reference and must outlive
  // the lambda.
  engine.RunUntil([&] {
    scene = engine.scenes().FindObjectOfType<GameScene>();
    board = scene ? scene->gameBoard.get() : nullptr;
    return board != nullptr;
  }, 1000);
  if (!board) {
    result.error = "the level scene has no board";
    return result;
  }
  // Ready means that a drag can start a new turn: the game is running, no popup is open, and no
  // swap, fall or award is under way. The same test ends the wait for the first move and the wait
  // after each move.
  auto ready = [&] {
    const GameBoard::TurnFlags& f = board->flags;
    return scene->gameStarted && !scene->gameFinished && !scene->HasOpenPopup() && !f.inputLocked &&
           !f.currentlySwapping && !f.isGravityInProgress && !f.currentlyAwarding;
  };
  auto& input = engine.System<eng::Input>();
  auto& scenes = engine.scenes();
  // The frame budget starts here, so the frames spent on getting the board are not charged to it.
  // The remainder can reach zero or less, which is why later waits clamp it to at least 1.
  const long firstFrame = engine.time().frameCount();
  auto framesLeft = [&] { return options.maxFrames - static_cast<int>(engine.time().frameCount() - firstFrame); };

  if (!engine.RunUntil([&] { return ready() || scene->gameFinished; }, std::min(framesLeft(), 20000)) || !board->level) {
    result.error = "the level did not start";
    return result;
  }
  // Set as soon as the board is ready or the game has finished, before any move is made.
  result.started = true;
  result.limit = board->level->limit;
  result.rerollsAtSetUp = board->rerolls().atSetUp;

  // Moves until the level ends: the best candidate by the auto-player's judgement, by pointer.
  while (!scene->gameFinished && framesLeft() > 0) {
    const autoplay::MoveEffect* best = nullptr;
    // Starting from minus infinity lets a move with a negative value be chosen when nothing better
    // exists. The strict comparison below keeps the first of equal moves, so ties follow the order
    // of the candidate list.
    double bestValue = -std::numeric_limits<double>::infinity();
    const std::vector<autoplay::MoveEffect> moves = autoplay::CandidateMoves(*board);
    for (const autoplay::MoveEffect& move : moves) {
      const double v = autoplay::Value(*board, move);
      if (v > bestValue) {
        bestValue = v;
        best = &move;
      }
    }
    if (!best) {
      // Nothing to swap on a still board: the no-move check re-rolls it, or the level is stuck.
      engine.RunUntil([&] { return scene->gameFinished || !autoplay::CandidateMoves(*board).empty(); }, 120);
      // Asked again because the wait also ends when its 120 frames run out. If a move has
      // appeared, the loop goes round and scores the new list.
      if (!scene->gameFinished && autoplay::CandidateMoves(*board).empty()) {
        result.error = "no move on a still board";
        break;
      }
      continue;
    }
    // Both drag points are worked out before the first frame of the drag, while the two objects
    // still stand where the move was judged.
    auto screenOf = [board](eng::GameObject* go) {
      const eng::Vec3 p = board->mainCamera->WorldToScreenPoint(go->transform()->position());
      return eng::Vec2{p.x, p.y};
    };
    const eng::Vec2 a = screenOf(best->from), b = screenOf(best->to);
    // Zero means that the move makes no special gem. Otherwise the value is one above its index in
    // specialsMade, so 2 is counted in specialsMade[1].
    const int made = static_cast<int>(best->made);
    const int limitBefore = board->currentLimit;
    input.InjectPointerDown(a);
    engine.Frame();
    input.InjectPointerMove(b);
    engine.Frame();
    input.InjectPointerUp(b);
    engine.Frame();
    engine.RunUntil([&] { return ready() || scene->gameFinished; }, std::max(1, std::min(framesLeft(), 20000)));
    // A changed move limit is the sign that the board accepted the drag. A finished game is let
    // through without that sign.
    if (board->currentLimit == limitBefore && !scene->gameFinished) {
      result.error = "a chosen move was not taken";
      break;
    }
    ++result.movesMade;
    if (made > 0) ++result.specialsMade[made - 1];
  }
  // Read before the outcomes part, so runs that failed, were lost or were won all report it.
  result.rerollsInPlay = board->rerolls().inPlay;
  if (!scene->gameFinished) {
    // An error set inside the loop is kept; this text is for a run that used up its frames.
    if (result.error.empty()) result.error = "the level did not end";
    result.score = board->gameState.score;
    return result;
  }
  // gameFinished does not tell a win from a loss, so the goals are checked once more on the final
  // board.
  result.won = GoalsMet(*board);
  if (!result.won) {
    result.score = board->gameState.score;
    return result;
  }
  // The end-of-level bonus, which spends the moves left, may have run inside the last move.
  result.movesLeft = result.limit - result.movesMade;
  // The end-of-level bonus turns the moves left into points; the win popup shows the final score.
  engine.RunUntil([&] { return Shown<WinPopup>(scenes); }, std::max(1, framesLeft()));
  // The run still counts as won without the popup: the error is added and the score is read all
  // the same.
  if (!Shown<WinPopup>(scenes)) result.error = "no win popup";
  result.score = board->gameState.score;
  return result;
}

std::string ResourcesRoot(const std::string& resourcesDir) {
  RunOptions o;
  o.resourcesDir = resourcesDir;
  // The engine lives just long enough to say which folder it resolved.
  eng::Engine engine(Options(o));
  return engine.resources().root();
}

std::vector<int> LevelsPresent(const std::string& resourcesDir, const std::string& folder) {
  std::vector<int> numbers;
  std::error_code ec;
  // The error code form gives an empty range for a folder that cannot be opened, so a missing
  // folder yields an empty list and no exception.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ResourcesRoot(resourcesDir)) / folder, ec)) {
    const std::string name = entry.path().filename().string();
    const size_t dot = name.find(".json");
    if (dot == std::string::npos || dot == 0 || dot + 5 != name.size()) continue;
    const std::string digits = name.substr(0, dot);
    // Digits without a leading zero keep one file to one number: "12.json" is taken, while
    // "012.json", "12.json.bak" and ".json" are passed over. The numeric sort below then puts 2
    // before 10.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0') continue;
    numbers.push_back(std::stoi(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

LevelSummary Summarise(int number, const std::string& resourcesDir, const std::string& levelFile) {
  LevelSummary s;
  s.id = number;
  RunOptions o;
  o.resourcesDir = resourcesDir;
  eng::log::SetMinimumLevel(eng::log::Level::Error);
  eng::Engine engine(Options(o));
  if (!levelFile.empty() && !UseLevelFile(engine, number, levelFile)) {
    s.error = "cannot read " + levelFile;
    return s;
  }
  Level level;
  // A load that throws becomes the summary's error, with the id set and the other fields at their
  // defaults.
  try {
    level = Level::Load(number, GameConfiguration::Load().maxFieldSize);
  } catch (const std::exception& e) {
    s.error = e.what();
    return s;
  }
  s.width = level.width;
  s.height = level.height;
  s.limit = level.limit;
  s.score1 = level.score1;
  s.score2 = level.score2;
  s.score3 = level.score3;
  for (const auto& g : level.goals) {
    if (!g) continue;
    const std::string family = NameOf(g->kind());
    if (std::find(s.goalFamilies.begin(), s.goalFamilies.end(), family) == s.goalFamilies.end())
      s.goalFamilies.push_back(family);
    if (const auto* score = g->As<ReachScoreGoal>()) s.scoreGoal = score->score;
  }
  const GameMechanicList mechanics = CreateGameMechanics();
  // Indices into the mechanics list, held in a set: a mechanic found in many cells appears once,
  // and the output follows the list's order, not that of the cells.
  std::set<size_t> used;
  for (const auto& cell : level.tiles) {
    if (!cell) continue;
    if (cell->elementType == ElementType::TransporterClockwise ||
        cell->elementType == ElementType::TransporterAnticlockwise)
      s.conveyor = true;
    for (size_t i = 0; i < mechanics.size(); ++i) {
      const auto& m = mechanics[i];
      if (!m) continue;
      // The cast gives null for a mechanic without this interface. One that has it can claim the
      // cell through either test.
      const auto* multi = dynamic_cast<const IMoreThanOneTileSizeGameMechanic*>(m.get());
      if (m->IsCurrentMechanic(cell.get()) || (multi && multi->IsMoreThanOneTileSize(cell.get()))) used.insert(i);
    }
  }
  // This chance belongs to the whole level and not to a cell, so the scan above cannot see it. Any
  // value above zero adds the mechanic even if no cell holds one.
  if (level.bombGemChance > 0)
    for (size_t i = 0; i < mechanics.size(); ++i)
      if (mechanics[i] && ShortName(mechanics[i]->name()) == "BombGem") used.insert(i);
  for (size_t i : used) s.mechanics.push_back(ShortName(mechanics[i]->name()));
  if (s.conveyor) s.mechanics.push_back("Conveyor");
  return s;
}

}  // namespace levels
