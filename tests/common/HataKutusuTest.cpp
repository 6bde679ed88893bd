// The common error box: what it shows and when it ends the program.
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "common/NumaraKusagi.h"
#include "common/ekran/HataKutusu.h"
#include "common/ekran/Komut.h"
#include "platform/db/DbError.h"
#include "platform/ui/BusyCursor.h"
#include "platform/message/ScriptedAnswerer.h"

using mvx::ui::Answer;
using mvx::ui::ProgramEndRequested;
using mvx::ui::ScriptedAnswerer;

namespace {

// The answer has to be queued before the box is raised, as the answerer stands in for the officer
// and records each request for the checks that follow. With the fourth argument given and Ok
// answered, no program end may be recorded.
TEST(GenelHata, ShowsSevenLinesUnderItsTitle) {
  ScriptedAnswerer answers;
  answers.answer(Answer::Ok);
  Module_Ortak::GenelHata(13, QStringLiteral("Tür uyuşmazlığı\nikinci satır"),
                          QStringLiteral("Form_Sabit:SaveGostergeler"), false);
  ASSERT_EQ(answers.messages().size(), 1u);
  const auto& istek = answers.messages()[0].request;
  EXPECT_EQ(istek.title, QStringLiteral("Genel HATA"));
  EXPECT_EQ(istek.icon, mvx::ui::Icon::Critical);
  EXPECT_EQ(istek.buttons, mvx::ui::Buttons::OkCancel);
  EXPECT_EQ(istek.defaultAnswer, Answer::Ok);
  const QStringList satirlar = istek.text.split(QStringLiteral("\r\n"));
  // The text ends with CR LF, so the split yields an empty eighth piece. The description has a
  // bare line feed inside, which is not a separator here, so its two lines stay together in piece
  // 6.
  ASSERT_EQ(satirlar.size(), 8);  // seven lines, each ended by CR LF
  EXPECT_EQ(satirlar[0], QStringLiteral(" Beklenmeyen Hata !!! "));
  EXPECT_EQ(satirlar[1], QString());
  // Only the label is compared, since the program's name is not fixed by this test.
  EXPECT_TRUE(satirlar[2].startsWith(QStringLiteral(" Program Adi    : ")));
  EXPECT_EQ(satirlar[3], QStringLiteral(" Rutin Adi      : Form_Sabit:SaveGostergeler"));
  EXPECT_EQ(satirlar[4], QStringLiteral(" Hata Kodu      : 13"));
  EXPECT_EQ(satirlar[5], QStringLiteral(" Hata Aciklamasi: "));
  EXPECT_EQ(satirlar[6], QStringLiteral("Tür uyuşmazlığı\nikinci satır"));  // unchanged
  EXPECT_TRUE(answers.programEnds().empty());
}

TEST(GenelHata, WithoutTheFourthArgumentEndsTheProgramWhicheverButton) {
  for (Answer a : {Answer::Ok, Answer::Cancel}) {
    // A new answerer for each button keeps the recorded ends apart, so the count must be 1 for Ok
    // and 1 for Cancel.
    ScriptedAnswerer answers;
    answers.answer(a);
    EXPECT_THROW(Module_Ortak::GenelHata(5, QStringLiteral("x"), QStringLiteral("r")), ProgramEndRequested);
    EXPECT_EQ(answers.programEnds().size(), 1u);
  }
}

// What counts is that the fourth argument is given, not its value: 0 and false both let Ok go on,
// just as true does in the hourglass test. Cancel still ends the program.
TEST(GenelHata, WithTheFourthArgumentOkGoesOnAndCancelEnds) {
  {
    ScriptedAnswerer answers;
    answers.answer(Answer::Ok);
    EXPECT_NO_THROW(Module_Ortak::GenelHata(5, QStringLiteral("x"), QStringLiteral("r"), 0));
  }
  {
    ScriptedAnswerer answers;
    answers.answer(Answer::Cancel);
    EXPECT_THROW(Module_Ortak::GenelHata(5, QStringLiteral("x"), QStringLiteral("r"), false),
                 ProgramEndRequested);
  }
}

TEST(GenelHata, ResetsTheHourglass) {
  ScriptedAnswerer answers;
  answers.answer(Answer::Ok);
  genelmodule::CursorHourglass();
  // Checked first, because the last expectation would hold by itself if the hourglass had never
  // been set.
  ASSERT_TRUE(mvx::ui::isHourglass());
  Module_Ortak::GenelHata(1, QStringLiteral("x"), QStringLiteral("r"), true);
  EXPECT_FALSE(mvx::ui::isHourglass());
}

TEST(GenelHata, DatabaseErrorsGiveTheirCodeAndTurkishText) {
  ScriptedAnswerer answers;
  answers.answer(Answer::Ok);
  const mvx::db::DbError hata(mvx::db::DbError::Kind::Sql, QStringLiteral("/tmp/BORDRO.MDB"),
                              QStringLiteral("SELECT x"), QStringLiteral("no such column: x"), 1);
  Module_Ortak::GenelHata(hata, QStringLiteral("General:Sabit_Oku"), true);
  const QString metin = answers.messages().at(0).request.text;
  // The code is the last argument of the DbError, here 1. Matching up to the CR LF keeps a longer
  // code such as 13 from passing as 1.
  EXPECT_TRUE(metin.contains(QStringLiteral(" Hata Kodu      : 1\r\n")));
  EXPECT_TRUE(metin.contains(hata.userMessage()));
}

// A refusal of the numbering check that a routine passes on under its own name (IsHatasinaCevir)
// is still the foreseen refusal: the screen's command shows it as a warning, with nothing that
// offers to end the program.
TEST(GenelHata, ARefusalOfTheNumberingCheckPassedOnUnderAnotherRoutineIsStillAWarning) {
  const QString rutin = QStringLiteral("Form_Ozel_Kesintiler:Kaydet");
  // An empty list of numbers is refused by the check, which supplies the error to convert. The
  // conversion must change the routine's name and keep the mark of a foreseen refusal that
  // OngorulenRet reads.
  const IsHatasi cevrilen = IsHatasinaCevir(Numaralama::NumaraKaydi({}), rutin);
  EXPECT_TRUE(OngorulenRet(cevrilen));
  EXPECT_EQ(cevrilen.rutin(), rutin);
  ScriptedAnswerer answers;
  answers.answer(Answer::Ok);
  // Calistir catches what the command throws, shows it and returns false. The refusal is made anew
  // inside the command so that it takes the whole way from throw to message box.
  EXPECT_FALSE(Komut::Calistir(
      QStringLiteral("frmDeneme:Kaydet"), [&] { throw IsHatasinaCevir(Numaralama::NumaraKaydi({}), rutin); },
      Komut::HataDavranisi::DevamEdilebilir));
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_EQ(answers.messages()[0].request.title, QStringLiteral("Uyarı"));
  EXPECT_FALSE(answers.messages()[0].request.text.contains(QStringLiteral("Beklenmeyen Hata")));
  EXPECT_TRUE(answers.programEnds().empty());
}

// Another user at work on a file past the busy wait: whichever way the error reaches the officer,
// it is a warning in plain Turkish naming the file, with no error code, no full path and nothing
// of an unexpected error.
TEST(GenelHata, ABusyFileIsAPlainWarningWhicheverWayItIsShown) {
  const mvx::db::DbError mesgul(mvx::db::DbError::Kind::Busy, QStringLiteral("/paylasim/MAAS/SABIT.MDB"),
                                QStringLiteral("BEGIN"), QStringLiteral("database is locked"), 5);
  struct Yol {
    const char* ad;
    std::function<void()> goster;
    bool biter;  // the caller cannot go on: the program ends after the warning
  };
  // Each row sends the same busy error another way. Even ProgramiBitir does not end the program
  // for a busy file; only GenelHata without its last argument does. The converted row shows that
  // the busy kind survives IsHatasinaCevir.
  const Yol yollar[] = {
      {"Komut ProgramiBitir",
       [&] { Komut::Calistir(QStringLiteral("r"), [&] { throw mesgul; }, Komut::HataDavranisi::ProgramiBitir); },
       false},
      {"Komut DevamEdilebilir",
       [&] { Komut::Calistir(QStringLiteral("r"), [&] { throw mesgul; }, Komut::HataDavranisi::DevamEdilebilir); },
       false},
      {"Komut Uyari", [&] { Komut::Calistir(QStringLiteral("r"), [&] { throw mesgul; }, Komut::HataDavranisi::Uyari); },
       false},
      {"GenelHata devam", [&] { Module_Ortak::GenelHata(mesgul, QStringLiteral("r"), true); }, false},
      {"GenelHata cevrilmis", [&] { Module_Ortak::GenelHata(IsHatasinaCevir(mesgul, QStringLiteral("r")),
                                                            QStringLiteral("r"), true); },
       false},
      {"GenelHata", [&] { Module_Ortak::GenelHata(mesgul, QStringLiteral("r")); }, true},
  };
  for (const Yol& y : yollar) {
    SCOPED_TRACE(y.ad);
    // The answerer lives for one row only, so the counts of messages and program ends below belong
    // to that way alone.
    ScriptedAnswerer answers;
    answers.answer(Answer::Ok);
    if (y.biter)
      EXPECT_THROW(y.goster(), ProgramEndRequested);
    else
      y.goster();
    ASSERT_EQ(answers.messages().size(), 1u);
    const auto& istek = answers.messages()[0].request;
    EXPECT_EQ(istek.icon, mvx::ui::Icon::Warning);
    // The whole text is compared, not a part, so the code 5, the statement "BEGIN", the routine
    // "r" and the folders of the path cannot slip in: of "/paylasim/MAAS/SABIT.MDB" only the file
    // name is left.
    EXPECT_EQ(istek.text, QStringLiteral("SABIT.MDB dosyası üzerinde şu anda başka bir kullanıcı (ya da başka bir "
                                         "program) çalışıyor. Lütfen biraz sonra yeniden deneyiniz."));
    EXPECT_EQ(answers.programEnds().size(), y.biter ? 1u : 0u);
  }
}

}  // namespace
