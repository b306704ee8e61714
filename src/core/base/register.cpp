#include "core/base/register.h"

#include "core/base/alog.h"
#include "core/base/app_facade.h"
#include "core/base/custom_config.h"
#include "core/base/digests.h"
#include "core/base/files_util.h"
#include "core/base/fl_random.h"
#include "core/base/hook.h"
#include "core/base/illegal_words.h"
#include "core/base/loom.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/offer.h"
#include "core/base/scene_object_util.h"
#include "core/base/string_util.h"
#include "core/base/time_util.h"
#include "core/base/util.h"

namespace hall {
namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const Value::List& values) {
  Texts texts;
  for (const Value& value : values) texts.push_back(value.IsNil() ? "" : value.ToString());
  return texts;
}

// A script has no reference parameters, so it gets the number and the new index as a list.
Value::List ScanInt(std::string_view str, int searchIndex) {
  const int number = StringUtil::transferString2IntFrom(str, searchIndex);
  return {number, searchIndex};
}

void DescribeText(Types& types) {
  using S = StringUtil;
  types.Declare<S>()
      .OFFER(S, getStringRejectSymbol)
      .OFFER(S, isNullOrEmpty)
      .OFFER(S, SetFileSuffixByPlatform)
      .OFFER(S, getFileNameByPath)
      .OFFER(S, isNumber)
      .OFFER(S, AllNumber)
      .OFFER(S, IsPhoneNumber)
      .OFFER(S, IsAlphaOrNumber)
      .OFFER(S, transferString2DoubleFrom)
      .Static("transferString2IntFrom", &ScanInt)
      .Static("StringSplicing", [](Value::List pieces) { return S::StringSplicing(TextsOf(pieces)); })
      .Static("StringFormat",
              [](std::string_view str, Value::List args) { return S::FillPlaceholders(str, TextsOf(args)); })
      .Static("IsAlphanumeric", [](std::string_view source, int min, int max) {
        return max > 0 ? S::IsAlphanumeric(source, min, max) : S::IsAlphanumeric(source);
      });
  using W = IllegalWordDetection;
  types.Declare<W>()
      .OFFER(W, DetectIllegalWords)
      .OFFER(W, Filter)
      .OFFER(W, OriginalToLower)
      .OFFER(W, EnsuranceLower)
      .Static("Init", [](Texts badwords) { W::Init(badwords); });
  types.Declare<Util>()
      .OFFER(Util, GetIp)
      .OFFER(Util, GetIpFromHttps)
      .OFFER(Util, GetExtenalIpAddress_0)
      .OFFER(Util, NumToChinese)
      .OFFER(S, transferString2DoubleFrom)
      .Static("transferString2IntFrom", &ScanInt);
  using C = AnalysisCustomConfig;
  types.Declare<C>().OFFER(C, netType).OFFER(C, getVersionByStr).OFFER(C, SetLoginIP).OFFER(C, SetGateIP);
  types.Declare<SecretMD5>().OFFER(SecretMD5, GetMD5_32);
  types.Declare<XorHex>().OFFER(XorHex, Encrypt);
}

void DescribeTime(Types& types) {
  using L = LocalTime;
  types.Declare<L>()
      .Constructible()
      .OFFER(L, Now)
      .OFFER(L, At)
      .METHOD(L, Format)
      .FIELD(L, year)
      .FIELD(L, month)
      .FIELD(L, day)
      .FIELD(L, hour)
      .FIELD(L, minute)
      .FIELD(L, second)
      .FIELD(L, millisecond);
  using T = TimeUtil;
  types.Declare<T>()
      .OFFER(T, TotalMinutes)
      .OFFER(T, TotalMilliseconds)
      .OFFER(T, GetTimesBySecond)
      .OFFER(T, GetTimeStamp)
      .OFFER(T, GetTimeStampLong)
      .OFFER(T, GetTimeStampDouble)
      .OFFER(T, StampToDate)
      .OFFER(T, StampToDate2)
      .OFFER(T, initRecommendTimestamp)
      .OFFER(T, getRecommendLeftTime);
  using D = DateTimeHelper;
  types.Declare<D>()
      .OFFER(D, OtherDays)
      .OFFER(D, NewTime)
      .OFFER(D, DateTimeToLong)
      .OFFER(D, DateTimeFormat)
      .OFFER(D, GetTimeStamp)
      .OFFER(D, SecondToHMS);
}

void DescribeRandom(Types& types) {
  using R = FLRandom;
  types.Declare<R>()
      .OFFER(R, Randomize)
      .Static("New", [](std::optional<int64_t> nSeed) { return nSeed ? R(*nSeed) : R(); })
      .METHOD(R, RefreshSeed)
      .METHOD(R, SetSeed)
      .METHOD(R, GetRndIntMillion)
      .METHOD(R, GetRndInt100)
      .METHOD(R, CheckRightMillion)
      .METHOD(R, CheckRight100)
      .Method("GetRndDouble", [](R& self, int64_t nRound) { return self.GetRndDouble(nRound); })
      .Method("GetRndInt",
              [](R& self, std::optional<int64_t> nRound) {
                return nRound ? self.GetRndInt(*nRound) : self.GetRndInt();
              })
      // The forms on a seed that the script carries give the draw and the next seed as a list.
      .Static(
          "GetRndIntFrom",
          [](int64_t nRound, int64_t seed) { return Value::List{R::GetRndInt(nRound, seed, seed), seed}; })
      .Static("GetRndDoubleFrom", [](int64_t nRound, int64_t seed) {
        return Value::List{R::GetRndDouble(nRound, seed, seed), seed};
      });
}

void DescribeFiles(Types& types) {
  using F = FilesUtil;
  types.Declare<F>()
      .Single()
      .OFFER(F, copyDir)
      .OFFER(F, createDirectory)
      .OFFER(F, CreateFile)
      .OFFER(F, removeDirectory)
      .OFFER(F, removeFile)
      .OFFER(F, RemoveFiles)
      .OFFER(F, getFileName)
      .OFFER(F, getFileNameWithoutExtension)
      .OFFER(F, GetJsonString)
      .OFFER(F, SaveJsonString)
      .OFFER(F, ObjToString)
      .OFFER(F, writeNLSlotoRes)
      .Static("StringToObj", &F::StringToObj<Value>);
  types.Declare<WebClientto>()
      .Constructible()
      .FIELD(WebClientto, Timeout)
      .METHOD(WebClientto, DownloadString);
}

// A vector of two, three or four parts, where a script may also pass nothing.
struct VectorAssist {
  Vec2 vector2{0};
  Vec3 vector3{0};
  Vec4 vector4{0};
};

void DescribeObjects(Types& types) {
  using U = SceneObjectUtil;
  types.Declare<U>()
      .OFFER(U, FindTheChildNode)
      .OFFER(U, AddChildNodeToParentNode)
      .OFFER(U, SetChildsActive)
      .OFFER(U, RemoveChilds)
      .Static("GetTheChildNodeComponetScripts",
              [](const Object& parent, std::string_view name, std::string_view type) {
                const Object* child = U::FindTheChildNode(parent, name);
                return child ? child->GetComponentNamed(type) : nullptr;
              })
      .Static("AddChildNodeCompnent", [](const Object& parent, std::string_view name, std::string_view type) {
        Object* child = U::FindTheChildNode(parent, name);
        if (Component* old = child ? child->GetComponentNamed(type) : nullptr) old->RemoveComponent();
        return child ? &child->AddComponentNamed(type) : nullptr;
      });
  using V = VectorAssist;
  types.Declare<V>("VectorAssist")
      .FIELD(V, vector2)
      .FIELD(V, vector3)
      .FIELD(V, vector4)
      .Static("New", [](float x, float y, std::optional<float> z, std::optional<float> w) {
        if (!z) return V{.vector2 = {x, y}};
        return w ? V{.vector4 = {x, y, *z, *w}} : V{.vector3 = {x, y, *z}};
      });
}

void DescribeServices(Types& types) {
  types.Declare<AppFacade>()
      .Base<Facade>()
      .Single()
      .OFFER(AppFacade, getInstance)
      .METHOD(AppFacade, startUp)
      .METHOD(AppFacade, removeMultiCommand);
  types.Declare<Hook>().OFFER(Hook, AddHook).OFFER(Hook, RemoveHook).OFFER(Hook, DoHook);
  types.Declare<ALog>()
      .Single()
      .FIELD(ALog, isDebug)
      .OFFER(ALog, Log)
      .OFFER(ALog, LogError)
      .OFFER(ALog, LogWarning)
      .OFFER(ALog, BeginRecordTime)
      .OFFER(ALog, EndRecordTime)
      .Static("LogNet", &ALog::Log)
      .Static("LogNetTest", [] {})
      .Static("WatchPerformance", [](Value first, Action del) {
        first.IsText() ? ALog::WatchPerformance(first.AsText(), del)
                       : ALog::WatchPerformance(first.As<Action>());
      });
  // The Lua state belongs to the main thread, so a script's job runs there too, in the next frame.
  types.Declare<Loom>()
      .Single()
      .Static("RunAsync", [](Action job) { Loom::Current().QueueOnMainThread(std::move(job)); })
      .Static("QueueOnMainThread", [](std::function<void(Value)> action, Value param, float time) {
        Loom::Current().QueueOnMainThread([action, param] { action(param); }, time);
      });
}

}  // namespace

void RegisterCoreBase(Types& types) {
  RegisterGlobalState(types);
  RegisterLuaBridge(types);
  DescribeText(types);
  DescribeTime(types);
  DescribeRandom(types);
  DescribeFiles(types);
  DescribeObjects(types);
  DescribeServices(types);
}

}  // namespace hall
