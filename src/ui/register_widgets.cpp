/*
 * Enters the types for lists, labels, controls, pictures, chips, table parts and effects into the
 * registry that the caller passes. It is a single run of Add calls grouped roughly by area, with
 * no state of its own and no other set-up.
 */
#include "ui/register_widgets.h"

#include "engine/base/type.h"
#include "ui/chips/chips.h"
#include "ui/chips/fly_chips.h"
#include "ui/chips/fly_text.h"
#include "ui/chips/stack_chips.h"
#include "ui/controls/button_extension.h"
#include "ui/controls/come_back.h"
#include "ui/controls/my_ui_input.h"
#include "ui/effects/click_background_effect.h"
#include "ui/effects/material_animations.h"
#include "ui/effects/particle_settings.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/labels/rich_text_content.h"
#include "ui/labels/rich_text_util.h"
#include "ui/labels/text_effects.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/lists/scroll_arrows.h"
#include "ui/lists/scroll_wrapper.h"
#include "ui/sprites/frame_sprites.h"
#include "ui/sprites/picture_widgets.h"
#include "ui/table/countdown.h"
#include "ui/table/dealer.h"
#include "ui/table/lamp_ring.h"
#include "ui/table/niu_no_sit_item.h"
#include "ui/table/niu_poker.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"

namespace hall {

void RegisterWidgets(Types& types) {
  // LoopItemObject is no component, but a script's fill function receives one for each cell. Its
  // Describe offers widget and dataIndex, which is how the script reaches the cell and learns its
  // index. ScrollArrows describes just its three references and no methods, so it is set up
  // through fields alone.
  types.Add<LoopScrollView, LoopItemObject, AScrollWrapper, ScrollArrows>();
  types.Add<RichTextContent, RichTextClick, RichTextUtil, UINumberChange, UGUINumberChange>();
  types.Add<TextSpacing, MyShadow, ArtNumText, MyUIInput, ButtonExtension, ComeBack>();
  types.Add<LoopUISprite, DropLoopUISprite, FlickerSprite, SimpleImage, UITextureTab>();
  types.Add<TextureChange, TextureOriginalSize, TextureSetNavieSize>();
  types.Add<Chips, FlyChips, FlyText, StackChips, StackChipItem>();
  types.Add<CoutDown, UGUICountDown, NiuniuTick, UGUITick, TextureTick>();
  types.Add<Niu_Poker, NiuNoSitItem, StandingPlayer, StandingList, Dealer>();
  types.Add<LampNode, LampRing>();
  types.Add<AUIFxManager, AGameFxMgr, NcUIAnimation, NcEffectController, NcEffectControllerXY>();
  types.Add<ClickBackGroundEffect, PlayCustom, ParticleQueuer, ParticleSysSpeed, CParticleScale>();
}

}  // namespace hall
