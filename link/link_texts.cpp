/*
 * Builds the transfer progress labels and the preset texts of the password boxes. Each label joins
 * a bilingual prefix, the block number and a bilingual suffix. Each preset is read through
 * Setting_Text under its own key, with a default given in the call.
 */
#include "link/link_texts.h"

#include "platform/settings.h"

namespace {

constexpr Bilingual Text_Reading{"Reading ", "正在读取 "};
constexpr Bilingual Text_Reading_End{" Data Block", " 数据块"};
constexpr Bilingual Text_Writing{"Writing  ", "正在写入  "};
constexpr Bilingual Text_Writing_End{"  Data Block", "  数据块"};

}  // namespace

// The block number is written in plain decimal, with no padding.
QString Reading_Label(int block) { return Text_Reading.text() + QString::number(block) + Text_Reading_End.text(); }

QString Writing_Label(int block) { return Text_Writing.text() + QString::number(block) + Text_Writing_End.text(); }

QString PassWord_Preset() { return Setting_Text(QStringLiteral("password_preset"), QStringLiteral("580417")); }

QString Write_PassWord_Preset() {
  return Setting_Text(QStringLiteral("write_password_preset"), QStringLiteral("729063"));
}
