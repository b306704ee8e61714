/*
 * Turns member names into animator parameter ids and passes reads and writes on to an animator
 * when the guard allows it. AnimParam looks a name up in two lists, one where member and parameter
 * share the name and one where they differ. The posture and idle methods build on those ids and on
 * the guarded setters, so they too do nothing without an animator. Scripts may give a parameter by
 * its text or by its number.
 */
#include "ui/helpers/animator_wrapper.h"

#include <stdexcept>

#include "core/base/offer.h"
#include "engine/base/random.h"

namespace hall {
namespace {

// clang-format off
constexpr std::string_view kNamedAlike[] = {
    "Slide", "Reborn", "BeShot", "RightHoldWeapon", "PathMove", "IsTrans", "HeadRotation", "UpBodyRotation",
    "IsSpeMove", "IsGeton", "IsVehicle", "IsGetoff", "IsDodge", "BeGesture", "BeManipulate", "MoveType",
    "HidingPosture", "WeaponHoldType", "GameEndType", "DeadType", "BunkerSideType", "BunkerPoseType",
    "IdleType", "ChunkBreakAction", "AttackType", "SkillAction", "InitWalkIndex", "JumpState", "SkillIndex",
    "SkillState", "SkillType", "CrouchType", "StandType", "SkillID", "KnifeSkillIndex", "BreakSkill",
    "VehicleType", "IsOverBunker", "IsRoll", "SpecialAction", "isGoToAttack", "AimX", "AimY", "MoveSpeed",
    "SlideBlend", "VictoryType",
};

// The member, and the parameter that it stands for.
constexpr std::pair<std::string_view, std::string_view> kNamedOtherwise[] = {
    {"Stand", "IsStandUp"}, {"Crouch", "beCrouching"}, {"Fire", "bFireStat"},
    {"SingleFire", "isSingleFire"}, {"FireLoop", "bFireLoop"}, {"Reload", "bReload"}, {"Switch", "bSwitch"},
    {"Spawn", "IsSpawn"}, {"Dead", "IsDead"}, {"Hurt", "IsHurt"}, {"AttackPos", "bAttackPos"},
    {"FindPath", "IsFindPath"}, {"SwitchBunker", "IsSwitchBunker"}, {"Aim", "IsAim"},
    {"Grenade", "bGrenade"}, {"GrenadeThrow", "bGrenadeThrow"}, {"Fighting", "beFighting"},
    {"ThrowingGrenade", "beThrowingGrenade"}, {"RocketLaunch", "bRocketLauch"}, {"GunType", "gunType"},
    {"ShootType", "ShotType"}, {"ActionScale", "fActionScale"},
};
// clang-format on

constexpr char kIdleState[] = "Idle";
// SetCrouch draws a CrouchType from 1 to this number; 0 is kept for not crouching.
constexpr int kCrouchVariants = 2;

// Text is taken as the parameter's own name, not as a member of AnimParam: "IsStandUp" fits here,
// while "Stand" would make the id of a parameter called "Stand".
ParameterId FromScript(const Value& id) {
  return id.IsText() ? ParameterId(id.AsText()) : ParameterId(id.As<int>());
}

}  // namespace

// "Stand" gives the id of "IsStandUp", and "MoveType" the id of "MoveType". "IsStandUp" itself
// throws, as it is not a member in either list. A new parameter must therefore be entered in one
// of the lists before it can be used here.
int AnimParam::Id(std::string_view member) {
  for (const auto& [name, parameter] : kNamedOtherwise) {
    if (name == member) return ParameterId(parameter).value;
  }
  if (std::ranges::count(kNamedAlike, member) == 0)
    throw std::out_of_range(fmt::format("no parameter {}", member));
  return ParameterId(member).value;
}

void AnimParam::Describe(Type<AnimParam>& type) {
  const auto offer = [&](std::string_view member) {
    // Captures the view by value. It points to a string literal, so it stays valid for as long as
    // the getter exists. Reading the member can't throw, because the names offered come from the
    // same lists that Id searches.
    type.Computed(member, [member](AnimParam&) { return Id(member); });
  };
  type.Single();
  for (const std::string_view member : kNamedAlike) offer(member);
  for (const auto& [member, parameter] : kNamedOtherwise) offer(member);
}

void AnimatorWrapper::SetEnabled(bool enabled) {
  // Needs just the animator; the list of allowed parameters plays no part here.
  if (IsValid()) animator_->SetEnabled(enabled);
}

void AnimatorWrapper::SetBool(ParameterId id, bool value) {
  // With CheckParameter set, an id that is not in Parameters is dropped without a message, here
  // and in the other two setters.
  if (Reaches(id)) animator_->SetBool(id, value);
}

void AnimatorWrapper::SetInteger(ParameterId id, int value) {
  if (Reaches(id)) animator_->SetInteger(id, value);
}

void AnimatorWrapper::SetFloat(ParameterId id, float value) {
  if (Reaches(id)) animator_->SetFloat(id, value);
}

// Clears the action parameters before playing the state. They go through SetInteger, so those that
// the guard doesn't allow are left as they are.
void AnimatorWrapper::InitToIdle() {
  for (const char* member : {"AttackType", "MoveType", "SkillAction", "SkillState", "SkillIndex"}) {
    SetInteger(AnimParam::Id(member), 0);
  }
  // Uses the animator directly, hence the check of its own. An animator without an "Idle" clip
  // just gets the cleared parameters.
  if (IsValid() && animator_->HasClip(kIdleState)) animator_->Play(kIdleState);
}

// Variant 0 leaves the posture.
void AnimatorWrapper::SetPosture(std::string_view flag, std::string_view kind, int variant) {
  // Flag and kind are set together so that they agree: variant 2 of "Crouch" gives beCrouching
  // true and CrouchType 2, and variant 0 gives false and 0.
  SetBool(AnimParam::Id(flag), variant != 0);
  SetInteger(AnimParam::Id(kind), variant);
}

// Standing up also ends a crouch. SetStand(false) clears only the standing posture and leaves the
// crouch as it was, so a figure may be in neither.
void AnimatorWrapper::SetStand(bool stand) {
  SetPosture("Stand", "StandType", stand ? 1 : 0);
  if (stand) SetPosture("Crouch", "CrouchType", 0);
}

void AnimatorWrapper::SetCrouch(bool crouch) {
  // The upper bound of Range is exclusive, so a crouch gets CrouchType 1 or 2 at random, and a
  // repeated call may change it.
  SetPosture("Crouch", "CrouchType", crouch ? 1 + The<Random>().Range(0, kCrouchVariants) : 0);
  // Unlike SetStand(false), ending a crouch always picks the other posture: the figure stands with
  // StandType 1. This doesn't go through SetStand, so an override of that is not called.
  SetPosture("Stand", "StandType", crouch ? 0 : 1);
}

void AnimatorWrapper::Describe(Type<AnimatorWrapper>& type) {
  using Self = AnimatorWrapper;
  // The wrapper is shared with the script. The getters and setters below pass their id through
  // FromScript, so both forms of an id work in each of them.
  type.Static("New", [](Animator* animator) { return std::make_shared<Self>(animator); })
      .Computed("MyAnimator", &Self::MyAnimator)
      .Computed("IsValid", &Self::IsValid)
      .Computed("Enabled", &Self::Enabled, &Self::SetEnabled)
      .Method("GetBool", [](Self& self, Value id) { return self.GetBool(FromScript(id)); })
      .Method("GetInteger", [](Self& self, Value id) { return self.GetInteger(FromScript(id)); })
      .Method("GetFloat", [](Self& self, Value id) { return self.GetFloat(FromScript(id)); })
      .Method("SetBool", [](Self& self, Value id, bool value) { self.SetBool(FromScript(id), value); })
      .Method("SetInteger", [](Self& self, Value id, int value) { self.SetInteger(FromScript(id), value); })
      .Method("SetFloat", [](Self& self, Value id, float value) { self.SetFloat(FromScript(id), value); });
  // IsValidParameter takes the number of an id, without the conversion from text.
  type.METHOD(Self, IsValidParameter).METHOD(Self, InitParameters).METHOD(Self, InitToIdle);
  type.METHOD(Self, SetStand).METHOD(Self, SetCrouch);
}

}  // namespace hall
