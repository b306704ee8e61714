/*
 * Makes the core services available to scripts. `RegisterCoreServices` hooks up two events and
 * then runs the Describe functions, each of which declares native types on the shared `Types`.
 * Most members are offered as they are; lambdas stand in where a script's call needs adapting, as
 * with optional arguments, overloads, callbacks and byte views. `OfferFishingConstant` adds to the
 * same `CatchFishUtils` declaration that `DescribeFishing` fills, and games call it as well.
 */
#include "core/services/register.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_item.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/game_modes.h"
#include "core/services/game_settings.h"
#include "core/services/mem_pool.h"
#include "core/services/performance_setting.h"
#include "core/services/scenery.h"
#include "core/services/sdk_common.h"
#include "core/services/time_manager.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/base/message_values.h"
#include "engine/scene/pools.h"
#include "engine/widgets/button.h"
#include "resources/loaders/asyn_load_manager.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/room_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// Played for a button that names no sound of its own.
constexpr char kClickSound[] = "click_buttons";

// A `TimerCallback` takes an object beside the function. A script has none to give, so the
// `TimeManager` fills that place.
TimerCallback OfScript(Action callback) { return {The<TimeManager>(), std::move(callback)}; }

// Declares what the two timers have in common. `Delay` is the type in which a timer counts, int
// for `FrameTimer` and float for `ClockTimer`. The open declaration is returned so that the caller
// can append members of one timer alone, as is done with `timerHandler`.
template <class Kind, class Delay>
Type<Kind> DeclareTimer(Types& types) {
  return types.Declare<Kind>()
      .Computed("Key", &Kind::Key)
      .Computed("isOver", &Kind::isOver, &Kind::SetOver)
      .METHOD(Kind, enterHandler)
      .Method("add", [](Kind& timer, Delay delay, int repeat, Action callback, Action onOver) {
        // Both callbacks need the wrapping, the one for each run and the one for the end.
        timer.add(delay, repeat, OfScript(std::move(callback)), OfScript(std::move(onOver)));
      });
}

// Lets a script build a timer item itself. The callback goes in through `SetCallback` rather than
// as a field, because the item stores a `TimerCallback` and the script supplies an `Action`.
template <class Item>
void DeclareTimerItem(Types& types) {
  types.Declare<Item>()
      .Constructible()
      .FIELD(Item, delay)
      .FIELD(Item, repeat)
      .METHOD(Item, exec)
      .METHOD(Item, dispose)
      .Method("SetCallback",
              [](Item& item, Action callback) { item.callback = OfScript(std::move(callback)); });
}

void DescribeTimers(Types& types) {
  DeclareTimerItem<FrameTimeItem>(types);
  DeclareTimerItem<ClockTimerItem>(types);
  DeclareTimer<FrameTimer, int>(types);
  DeclareTimer<ClockTimer, float>(types).METHOD(ClockTimer, timerHandler);
  using T = TimeManager;
  // The timers are reached through static functions, so the object that `Computed` passes in goes
  // unused. `RemoveTimer` tests whether a key was given, not its value: key 0 removes by key, and
  // only a call without one takes the overload that has no argument.
  types.Declare<T>()
      .Single()
      .OFFER(T, getTimeID)
      .OFFER(T, frameHandle)
      .Computed("frameTimer", [](T&) { return T::frameTimer(); })
      .Computed("clockTimer", [](T&) { return T::clockTimer(); })
      .Static("RemoveTimer", [](std::optional<int> key) { key ? T::RemoveTimer(*key) : T::RemoveTimer(); });
}

// Gives a clip that a script has had downloaded to the started sound which the result carries as its
// parameter.
template <bool kPlay>
void OnClipLoaded(AudioManager& /*manager*/, const LoadReturn& result) {
  AudioItem* item = result.param.Get<AudioItem>();
  // The result may carry no sound item, and a download may bring no clip; in either case there is
  // nothing to fill.
  if (!item || !result.audioClip) return;
  // The clip must be in place before `play`.
  item->SetClip(result.audioClip);
  if (kPlay) item->play();
}

void DescribeSound(Types& types) {
  using M = AudioManager;
  // `play` is wrapped to give its second argument a default: a script that leaves out `is_www`
  // gets true.
  types.Declare<M>()
      .Single()
      .FIELD(M, initialPath)
      .METHOD(M, rePlay)
      .METHOD(M, UnRepeatPlay)
      .METHOD(M, stop)
      .METHOD(M, stopWithOutRemove)
      .METHOD(M, stopAll)
      .METHOD(M, dispose)
      .METHOD(M, mute)
      .METHOD(M, tweenMute)
      .METHOD(M, muteType)
      .METHOD(M, volumeAll)
      .METHOD(M, volumeType)
      .METHOD(M, isLegalToPlay)
      .METHOD(M, Find)
      .METHOD(M, preLoad)
      .Method("play", [](M& self, std::string_view name, std::optional<bool> is_www, AudioSource* source) {
        self.play(name, is_www.value_or(true), source);
      });
  // Continues the declaration of the same type. The two load handlers share one template: `onLoad`
  // sets the clip and starts it, `onpreLoadComplete` only sets it.
  types.Declare<M>()
      .Method("onLoad", &OnClipLoaded<true>)
      .Method("onpreLoadComplete", &OnClipLoaded<false>)
      .Static("onError", [](std::string_view error) { Log::Error("{}", error); })
      .Computed("soundsAB", [](M&) { return SyncLoadManager::Ins().GetBundle("sounds"); });
  using U = AudioUtil;
  // Static helpers and the sound's definition, whose fields a script can write; `AudioPath` has no
  // setter and is read only.
  types.Declare<U>()
      .OFFER(U, setAudioDic)
      .OFFER(U, getAudioVo)
      .OFFER(U, setVolumePercent)
      .OFFER(U, getVolumePercent)
      .OFFER(U, ReturnAudioSource);
  using V = AudioVo;
  types.Declare<V>()
      .FIELD(V, name)
      .FIELD(V, filename)
      .FIELD(V, gameAudioType)
      .FIELD(V, originalVolme)
      .FIELD(V, isloop)
      .Computed("AudioPath", &V::AudioPath);
  using I = AudioItem;
  types.Declare<I>()
      .METHOD(I, setData)
      .METHOD(I, play)
      .METHOD(I, stop)
      .METHOD(I, pause)
      .METHOD(I, mute)
      .METHOD(I, tweenStop)
      .METHOD(I, tweenPause)
      .METHOD(I, dispose)
      .METHOD(I, SetClip)
      .Computed("Name", &I::Name)
      .Computed("AudioVo", &I::Definition)
      .Computed("Source", &I::Source);
  // Being given to `Add` as well as `Declare` sets this type apart from the sound types above.
  // `Recycle` goes by whether a time was passed, so a time of 0 still reaches the overload with an
  // argument.
  types.Add<AudioObjRecycle>();
  using R = AudioObjRecycle;
  types.Declare<R>()
      .METHOD(R, Despawn)
      .Computed("isHaveRecycle", &R::isHaveRecycle)
      .Method("Recycle",
              [](R& self, std::optional<float> time) { time ? self.Recycle(*time) : self.Recycle(); });
}

void DescribePools(Types& types) {
  using P = AMemPool;
  // `AMemPool::Spawn` is overloaded in C++. Scripts get two names instead: `Spawn` places the
  // instance under a parent, `SpawnAt` at a position.
  types.Declare<P>()
      .OFFER(P, GetPool)
      .OFFER(P, CreatePrefabPool)
      .Static("Spawn", [](Object* prototype, Object* parent,
                          EMemPoolType kind) { return P::Spawn(prototype, parent, kind); })
      .Static("SpawnAt",
              [](Object* prototype, Vec3 position, Vec3 degrees, EMemPoolType kind) {
                // Scripts give the rotation as Euler angles in degrees, the pool takes a
                // quaternion.
                return P::Spawn(prototype, position, FromEuler(degrees), kind);
              })
      .Static("Despawn", [](Object* instance, float seconds, EMemPoolType kind, Object* parent) {
        // The native overload with all four arguments covers both cases, as 0 seconds takes the
        // instance back at once.
        P::Despawn(instance, seconds, kind, parent);
      });
}

void DescribeSettings(Types& types) {
  using S = AGameSettings;
  // The switches are computed members with setters, not fields. A script's assignment to `bMusic`
  // therefore runs `SetMusic`, which also writes the preference and mutes or unmutes. Exposing the
  // bare value would skip both.
  types.Declare<S>()
      .Single()
      .Computed("bMusic", &S::bMusic, &S::SetMusic)
      .Computed("bSound", &S::bSound, &S::SetSound)
      .Computed("bFluency", &S::bFluency, &S::SetFluency)
      .Computed("bSight", &S::bSight, &S::SetSight)
      .Computed("bSensitivity", &S::bSensitivity, &S::SetSensitivity)
      .METHOD(S, GetSensitivityScale)
      .METHOD(S, GetPushNotify)
      .METHOD(S, SetPushNotify)
      .OFFER(S, GetBool)
      .OFFER(S, SetBool)
      .OFFER(S, GetFloat)
      .OFFER(S, SetFloat);
  using T = APerformanceTest;
  // `DeviceRank` runs the estimate when there is none yet, but `DeviceLevel` is a bare field. A
  // script that wants the level should read the rank first, or it may see the initial LOW.
  types.Declare<T>()
      .Single()
      .FIELD(T, DeviceLevel)
      .Computed("DeviceRank", &T::getRank)
      .METHOD(T, getRank)
      .METHOD(T, estimateRank)
      .METHOD(T, EstimateEditorRank)
      .METHOD(T, EstimateAndroidRank)
      .OFFER(T, estimateRankForRenderer)
      .OFFER(T, rankForPowerVRSeries)
      .OFFER(T, rankForAdrenoSeries)
      .OFFER(T, rankForGeforceSeries)
      .OFFER(T, rankForMaliSeries)
      .OFFER(T, rankForVivanteGCSeries);
  // The window keeps the size that the player gave it, so the two calls about the resolution have nothing to
  // do.
  using Q = AQualitySetting;
  types.Declare<Q>()
      .Single()
      .FIELD(Q, bDisableAllDamage)
      .FIELD(Q, moveInputFactor)
      .OFFER(Q, SetQualityLevel)
      .OFFER(Q, UpdateCommonGrapicLevel)
      .OFFER(Q, GetGraphicLevel)
      .OFFER(Q, IsHighLevel)
      .OFFER(Q, IsLowLevel)
      .OFFER(Q, IsLowLevelMachine)
      .Static("SetResolution", [] {});
  using P = APerformanceSetting;
  // This one is a `Component`, unlike the plain classes declared above it.
  types.Add<P>();
  types.Declare<P>()
      .OFFER(P, CurQualityLevel)
      .OFFER(P, SetFluentMode)
      .OFFER(P, UpdateQualityLevelLabel)
      .Static("SwitchResolution", [] {});
}

void DescribeSdk(Types& types) {
  using S = SdkCommon;
  // Everything here is forwarded unchanged, so a changed signature in `SdkCommon` changes what
  // scripts must pass.
  types.Declare<S>()
      .OFFER(S, GetDeviceId)
      .OFFER(S, GetPlatformType)
      .OFFER(S, GotoMarket)
      .OFFER(S, OpenUrl)
      .OFFER(S, SendEmail)
      .OFFER(S, RateApp)
      .OFFER(S, CopyContent)
      .OFFER(S, Quit)
      .OFFER(S, LoginWeChat)
      .OFFER(S, LoginFacebook)
      .OFFER(S, LoginLine)
      .OFFER(S, WeChatShareTimeLine)
      .OFFER(S, WeChatShareSession)
      .OFFER(S, initPay)
      .OFFER(S, isCanPay)
      .OFFER(S, Pay)
      .OFFER(S, WechatPay)
      .OFFER(S, PopPurchaseOption)
      .OFFER(S, UploadPaymentTOappsflyer);
}

void DescribeChips(Types& types) {
  using B = BaccaratUtil;
  // The chip formatters are offered under the names that scripts call, so these names cannot be
  // changed on the native side alone.
  types.Declare<B>()
      .OFFER(B, FormatNumsShow)
      .OFFER(B, FormatNumsWithComma)
      .OFFER(B, FormatRealNums)
      .OFFER(B, GetChipsIconID)
      .OFFER(B, GetRoomChipsNum)
      .OFFER(B, GetRoomInfo)
      .OFFER(B, GetCurrentSlectedPrice)
      .OFFER(B, GetCurrentSelectedID)
      .OFFER(B, GetOddsByType)
      .OFFER(B, PreCreatePoolObj)
      .Static("GetNickNameByID", [](int id, Value::List players) {
        Value name = "";
        // The loop runs to the end, so with two entries of the same id the later name wins.
        // Without a match the result is the empty text.
        for (const Value& player : players) {
          if (GetField(player, "iPlayerID").Same(id)) name = GetField(player, "szNickName");
        }
        return name;
      });
  // Both are free functions in C++, and scripts find them on `GlobalVariable`. `curGameModeInfo`
  // is computed anew at each read, so it follows a change of game, and it can be null.
  types.Declare<GlobalVariable>()
      .Static("GetCurModeRes", &GetCurModeRes)
      .Computed("curGameModeInfo", [](GlobalVariable&) { return curGameModeInfo(); });
}

// Plain data has already been copied on its way out of the script; a message is what has to be copied here.
Value DeepCopy(const Value& source) {
  const auto message = source.AsMessage();
  // Numbers, texts and lists return unchanged here.
  if (!message) return source;
  // The concrete type is known only at run time. The copy is therefore made by the message's name,
  // which gives `CopyFrom` a target of the same type.
  const auto copy = NewMessageNamed(MessageName(*message));
  copy->CopyFrom(*message);
  return Value::OfMessage(copy);
}

// As a list of its rows.
Value ReadMatrix(std::string_view bytes) {
  // glm indexes a matrix by column. After the transpose, index 0 to 3 gives the rows, which is
  // what the list must hold.
  const Mat4 rows = glm::transpose(CatchFishUtils::ReadMatrix4x4(bytes));
  return Value::List{rows[0], rows[1], rows[2], rows[3]};
}

void DescribeFishing(Types& types) {
  // `BuildBezier` takes and returns lists of these points, so scripts must be able to make and
  // read them.
  types.Declare<CFMovePoint>().Constructible().FIELD(CFMovePoint, position).FIELD(CFMovePoint, angle);
  using C = CatchFishUtils;
  // The native readers move the view forward as they read. The lambdas take it by value, so only
  // their own copy advances: a script reads from the start of the bytes it passes, and cuts them
  // itself to get at the next value.
  auto type = types.Declare<C>();
  type.Single()
      .FIELD(C, PLAYER_GID)
      .OFFER(C, GetLocalTicks)
      .OFFER(C, SetServerTicks)
      .OFFER(C, GetCurrentTicks)
      .OFFER(C, UpdateAsyncTicks)
      .OFFER(C, GetDelayTick)
      .OFFER(C, GetLocalGID)
      .OFFER(C, CaclAngle)
      .OFFER(C, CalcPositionByAngle)
      .OFFER(C, CalcDistance)
      .OFFER(C, ConvertToClientPos)
      .OFFER(C, ConvertToServerPos)
      .OFFER(C, ConvertCanvasPosition)
      .OFFER(C, ConvertCanvasScreenPosition)
      .OFFER(C, ConvertCanvasServerPosition)
      .OFFER(C, LerpFloat)
      .OFFER(C, Combination)
      .OFFER(C, Factorial)
      .OFFER(C, GetRoomRate)
      .OFFER(C, GetChipsIconID)
      .OFFER(C, ConvertNum)
      .OFFER(C, ConvertRealNum)
      .OFFER(C, ConvertFloatNum)
      .OFFER(C, FindChildByName)
      .Static("ReadVec3", [](std::string_view bytes) { return C::ReadVec3(bytes); })
      .Static("ReadVec4", [](std::string_view bytes) { return C::ReadVec4(bytes); })
      .Static("BuildBezier",
              [](std::vector<CFMovePoint> path, int count, std::vector<Vec2> points, float distance) {
                // The native function appends to its argument. `path` is a copy here, so the
                // script has to use the returned list, in which the points it passed come first.
                C::BuildBezier(path, count, points, distance);
                return path;
              });
  // Scripts receive the quaternion as a plain `Vec4`.
  type.Static("ReadQuaternion", [](std::string_view bytes) { return C::ReadVec4(bytes); });
  type.Static("ReadMatrix4x4", &ReadMatrix).Static("Clone", &DeepCopy);
  const std::pair<const char*, Value> constants[] = {{"MAX_DIFFRENCE", C::MAX_DIFFRENCE},
                                                     {"FISH_RES_ROOT", C::FISH_RES_ROOT},
                                                     {"advancedRooms", C::advancedRooms}};
  // The shared constants take the same way in as those that a game adds.
  for (const auto& [name, value] : constants) OfferFishingConstant(types, name, value);
}

void DescribeScenery(Types& types) {
  types.Add<MoveTest, MRYControll, Galaxy_Rotation_01, TestCodeInser, PlayCustom, SimulateSwitchBackground>();
  using T = TestCodeInser;
  // Only members that scripts use by name are declared; the other scenery types are just added.
  types.Declare<T>().OFFER(T, Instance).METHOD(T, OpenOrClose).FIELD(T, OpenTestCode);
  types.Declare<PlayCustom>().FIELD(PlayCustom, soundName);
  using S = SimulateSwitchBackground;
  types.Declare<S>()
      .METHOD(S, sendApplicationPauseMessage)
      .METHOD(S, sendEnterBackgroundMessage)
      .METHOD(S, sendEnterFoegroundMessage);
}

}  // namespace

void OfferFishingConstant(Types& types, std::string_view name, Value value) {
  // The closure keeps its own copy of the value, so the caller's may go away after registration.
  // There is no setter, which makes the member read only for scripts.
  types.Declare<CatchFishUtils>().Computed(name,
                                           [value = std::move(value)](CatchFishUtils&) { return value; });
}

void RegisterCoreServices(Types& types) {
  // The sound definitions come from this table, so `setAudioDic` is left to run after its loading
  // instead of being called here.
  tables().AfterLoading("AllSound", AudioUtil::setAudioDic);
  // Buttons only announce a sound's key. This subscription joins them to the `AudioManager`, and
  // without it their clicks would stay silent.
  The<ButtonSounds>().requested.Add(AudioManager::Ins(), [](const std::string& key) {
    AudioManager::Ins().play(key.empty() ? kClickSound : key);
  });

  DescribeTimers(types);
  DescribeSound(types);
  DescribePools(types);
  DescribeSettings(types);
  DescribeSdk(types);
  DescribeChips(types);
  DescribeFishing(types);
  DescribeScenery(types);
}

}  // namespace hall
