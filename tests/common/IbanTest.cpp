// The one IBAN check: the form of a Turkish IBAN, its ISO 13616 check digits, the bank it names,
// the bank codes of the bank definitions, what a list takes and what an entry refuses.
#include <gtest/gtest.h>

#include "common/Iban.h"

namespace {

// Valid IBANs worked by hand (98 - (BBAN "TR00" as digits) mod 97): the same account at Ziraat
// (EFT 00010), Halkbank (00012) and Vakıf (00015).
const QString kZiraat = QStringLiteral("TR240001000123000000222222");
const QString kHalk = QStringLiteral("TR090001200123000000222222");
const QString kVakif = QStringLiteral("TR350001500123000000222222");

TEST(Iban, TheFormAndTheCheckDigitsAreCheckedWithAReasonInTurkish) {
  struct Durum {
    QString metin;
    QString neden;  // a part of the reason; empty: valid
  };
  const Durum durumlar[] = {
      {kZiraat, {}},
      {kHalk, {}},
      {kVakif, {}},
      {QStringLiteral("tr24 0001 0001 2300 0000 2222 22"), {}},  // blanks and letter case do not count
      // The published example IBAN of the Turkish banks' association.
      {QStringLiteral("TR330006100519786457841326"), {}},
      {QStringLiteral("TR250001000123000000222222"), QStringLiteral("kontrol basamakları")},
      {QStringLiteral("TR240001000123000000222223"), QStringLiteral("kontrol basamakları")},
      {QStringLiteral("TR240001000123000000222222") .left(24), QStringLiteral("26 karakter olmalı (24")},
      {QStringLiteral("TR2400010001230000002222221"), QStringLiteral("26 karakter olmalı (27")},
      {QStringLiteral("DE89370400440532013000"), QStringLiteral("\"TR\" ile başlamalı")},
      {QStringLiteral("240001000123000000222222"), QStringLiteral("\"TR\" ile başlamalı")},
      {QStringLiteral("TR24000100012300000022222X"), QStringLiteral("yalnız rakam")},
      // Check digits that hold, but the reserved character 10 is "1".
      {QStringLiteral("TR770001010123000000111111"), QStringLiteral("10. karakteri (banka kodundan sonraki) 0 olmalı")},
      {QString(), QStringLiteral("boş")},
  };
  for (const Durum& d : durumlar) {
    const QString neden = Iban::Hatasi(d.metin);
    if (d.neden.isEmpty())
      EXPECT_TRUE(neden.isEmpty()) << d.metin.toStdString() << ": " << neden.toStdString();
    else
      EXPECT_TRUE(neden.contains(d.neden)) << d.metin.toStdString() << ": " << neden.toStdString();
  }
}

// The check digits worked digit by digit, as ISO 13616 gives them: 98 - (account, "TR" as 29 27,
// "00") mod 97. Every IBAN made so is valid, and so is any account of the bank's; a single digit
// changed anywhere (the check digits included) is always caught.
TEST(Iban, EverySingleDigitMistypedAnywhereIsCaughtByTheCheckDigits) {
  const auto ibanOf = [](const QString& bban) {
    int kalan = 0;
    for (QChar c : bban + QStringLiteral("292700")) kalan = (kalan * 10 + c.digitValue()) % 97;
    return QStringLiteral("TR%1").arg(98 - kalan, 2, 10, QLatin1Char('0')) + bban;
  };
  for (const QString& bban : {QStringLiteral("0001000123000000222222"), QStringLiteral("0006400000000000000001"),
                              QStringLiteral("0001200999999999999999"), QStringLiteral("0006100519786457841326")}) {
    const QString iban = ibanOf(bban);
    ASSERT_EQ(Iban::Hatasi(iban), "") << iban.toStdString();
    EXPECT_EQ(Iban::HesapHatasi(iban, bban.mid(0, 5).toInt()), "") << iban.toStdString();
    for (int i = 2; i < iban.size(); ++i) {
      QString yanlis = iban;
      yanlis[i] = QChar(u'0' + (iban[i].digitValue() + 1) % 10);
      EXPECT_TRUE(Iban::Hatasi(yanlis).contains(QStringLiteral("kontrol basamakları"))) << yanlis.toStdString();
    }
  }
}

TEST(Iban, TheBankCodeIsCharactersFiveToNineAndZiraatIsKeptUnderOne) {
  EXPECT_EQ(Iban::BankaKodu(kZiraat), "00010");
  EXPECT_EQ(Iban::BankaKodu(kHalk), "00012");
  EXPECT_EQ(Iban::BankaKodu(QStringLiteral("TR250001000123000000222222")), "") << "no bank of a wrong IBAN";
  EXPECT_EQ(Iban::EftKodu(1), "00010");
  EXPECT_EQ(Iban::EftKodu(10), "00010");
  EXPECT_EQ(Iban::EftKodu(12), "00012");
  EXPECT_EQ(Iban::EftKodu(67), "00067");
  EXPECT_EQ(Iban::EftKodu(0), "");
}

TEST(Iban, AListTakesOnlyAValidIbanOfItsBankOrAnOlderShortAccount) {
  struct Durum {
    QString hesap;
    int banka;
    QString neden;
  };
  const Durum durumlar[] = {
      {kZiraat, 1, {}},
      {kHalk, 1, QStringLiteral("başka bir bankanın (banka kodu 00012, listenin bankası 00010)")},
      {kVakif, 1, QStringLiteral("banka kodu 00015")},
      {QStringLiteral("TR250001000123000000222222"), 1, QStringLiteral("kontrol basamakları")},
      {kHalk, 12, {}},
      {kZiraat, 15, QStringLiteral("banka kodu 00010, listenin bankası 00015")},
      {kVakif, 15, {}},
      {kHalk, 0, {}},                                                  // a bank without a code: the IBAN alone
      {QStringLiteral("1234567890"), 1, {}},                           // the bank's own account number
      {QStringLiteral("Z7"), 12, {}},
      {QStringLiteral("0001000123000000222222"), 1, QStringLiteral("\"TR\" ile başlamalı")},  // long: an IBAN
      {QStringLiteral("TR22"), 1, QStringLiteral("26 karakter")},
      {QString(), 1, {}},                                              // empty: named apart by the lists
  };
  for (const Durum& d : durumlar) {
    const QString neden = Iban::HesapHatasi(d.hesap, d.banka);
    if (d.neden.isEmpty())
      EXPECT_TRUE(neden.isEmpty()) << d.hesap.toStdString() << " / " << d.banka << ": " << neden.toStdString();
    else
      EXPECT_TRUE(neden.contains(d.neden)) << d.hesap.toStdString() << " / " << d.banka << ": " << neden.toStdString();
  }
}

TEST(Iban, AnEntryRefusesAChangedTextThatIsNoIbanAndKeepsTheStoredOne) {
  EXPECT_EQ(Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 1"), kZiraat), "");
  EXPECT_EQ(Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 1"), QString()), "");
  EXPECT_EQ(Iban::GirisHatasi(QStringLiteral("Banka No (IBAN) 1"), QStringLiteral("12345"), QStringLiteral(" 12345")), "")
      << "an older account stays while it is not changed";
  EXPECT_EQ(Iban::GirisHatasi(QStringLiteral(" Banka No (IBAN) 1"), QStringLiteral("TR250001000123000000222222")),
            "Banka No (IBAN) 1: IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış) (\"TR250001000123000000222222\")");
  EXPECT_TRUE(Iban::GirisHatasi(QStringLiteral("X"), QStringLiteral("12345"), QStringLiteral("54321"))
                  .contains(QStringLiteral("\"TR\" ile başlamalı")));
}

// An IBAN has one form: "TR" and 24 digits, whatever was typed; any other text is kept trimmed.
TEST(Iban, AnIbanIsKeptInItsOneForm) {
  struct Durum {
    QString yazilan, saklanan;
  };
  const Durum durumlar[] = {
      {QStringLiteral("tr24 0001 0001 2300 0000 2222 22"), kZiraat},
      {QStringLiteral(" TR24 0001 0001 2300 0000 2222 22 "), kZiraat},
      {QStringLiteral("TR24\t0001000123000000222222"), kZiraat},
      {kZiraat, kZiraat},
      {QStringLiteral("tr25 0001 0001 2300 0000 2222 22"), QStringLiteral("TR250001000123000000222222")},  // a wrong one too
      {QStringLiteral(" 12345 67 "), QStringLiteral("12345 67")},  // an older account number
      {QStringLiteral("tr24 0001"), QStringLiteral("tr24 0001")},  // no IBAN: the entry refuses it
      {QString(), QString()},
  };
  for (const Durum& d : durumlar) {
    EXPECT_EQ(Iban::SaklananBicim(d.yazilan), d.saklanan) << d.yazilan.toStdString();
    EXPECT_TRUE(Iban::SaklananBicimde(d.saklanan)) << d.saklanan.toStdString();
  }
  EXPECT_FALSE(Iban::SaklananBicimde(QStringLiteral("tr240001000123000000222222")));

  QString neden;
  const std::optional<Iban::Numara> n = Iban::Numara::Coz(QStringLiteral("tr24 0001 0001 2300 0000 2222 22"), &neden);
  ASSERT_TRUE(n);
  EXPECT_EQ(n->metin(), kZiraat);
  EXPECT_EQ(n->bankaKodu(), "00010");
  EXPECT_TRUE(neden.isEmpty());
  EXPECT_FALSE(Iban::Numara::Coz(QStringLiteral("TR770001010123000000111111"), &neden));
  EXPECT_TRUE(neden.contains(QStringLiteral("10. karakteri"))) << neden.toStdString();
}

}  // namespace
