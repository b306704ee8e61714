// Names the row types without their definitions, which are in the *_rows.pb.h headers beside this one.
#pragma once

namespace hall::rows {

// Declares the row classes by name, which is enough for references, pointers and the template
// argument of AGame_RecordTable. Code that reads a column needs the generated header as well. The
// aliases map the games' table names onto four shared classes, so a function taking a FishRow
// serves the fish of every game listed.
class APopMsgStrCfg;
class Achievement;
class AllSound;
// Stands behind six aliases, as do FishRow, SkillRow and WeaponRow. NewRow looks types up by their
// protobuf name, so TableInfo::row_type needs the message's name, not an alias.
class BuffRow;
class ChatFaceSetting;
class ChipsInfo;
class ContinusLogReward;
class CountyDataTable;
class Effect;
class ExchangeInfo;
class FishRow;
class GameModeInfo;
class GameObjectMapping;
class LotteryTicket;
class NewJinChanPlayerBulletTable;
class OpenModule;
class OpenModuleconditions;
class PlayExplanation;
class PlayerExpInfo;
class PlayerHead;
class RandomPlayerNickName;
class Recharge;
class RobotNameTable;
class RoomModeInfo;
class SendChipInfo;
class SkillRow;
class Task;
class UpdateVersion;
class VipConfig;
class WeaponRow;

// The fishing games share one shape for each family of rows.
using BncfBuffTable = BuffRow;
using BncfFishTable = FishRow;
using BncfSkillTable = SkillRow;
using BncfWeaponTable = WeaponRow;
using CatchBirdBuffTable = BuffRow;
using CatchBirdFishTable = FishRow;
using CatchBirdSkillTable = SkillRow;
using CatchBirdWeaponTable = WeaponRow;
using CatchFishBuffTable = BuffRow;
using CatchFishFishTable = FishRow;
using CatchFishSkillTable = SkillRow;
using CatchFishWeaponTable = WeaponRow;
using JinChanBuffTable = BuffRow;
using JinChanFishTable = FishRow;
using JinChanSkillTable = SkillRow;
using JinChanWeaponTable = WeaponRow;
using NewJinChanBuffTable = BuffRow;
using NewJinChanFishTable = FishRow;
using NewJinChanSkillTable = SkillRow;
using NewJinChanWeaponTable = WeaponRow;
using ZodoZaVedBuffTable = BuffRow;
using ZodoZaVedFishTable = FishRow;
using ZodoZaVedSkillTable = SkillRow;
using ZodoZaVedWeaponTable = WeaponRow;

}  // namespace hall::rows
