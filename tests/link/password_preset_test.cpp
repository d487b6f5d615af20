#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "link/link_texts.h"

// The password boxes' presets come from a setting; without one they keep their usual texts.
TEST(PassWordPreset, ComesFromTheSettingWithTheUsualTextsAsFallback) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
  EXPECT_EQ(PassWord_Preset(), "580417");
  EXPECT_EQ(Write_PassWord_Preset(), "729063");
  {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Varnhale", "radio_programmer");
    settings.setValue("password_preset", "111111");
    settings.setValue("write_password_preset", "222222");
  }
  EXPECT_EQ(PassWord_Preset(), "111111");
  EXPECT_EQ(Write_PassWord_Preset(), "222222");
}
