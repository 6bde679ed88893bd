// A list acts on the persons it shows. Copy A has the bank list of January open: 1 ALİ BİR 1.000,00,
// 2 AYŞE İKİ 2.000,00, 3 MUTEMET ÜÇ 3.000,00 (the paymaster), 4 HASAN DÖRT 4.000,00, a special
// deduction of 100,00 each, paid to the paymaster. Copy B cancels AYŞE. Read by the numbers as they
// stand then, A's list would pay AYŞE's account the paymaster's 2.900,00, the paymaster HASAN's net and
// the pool (4.200,00), HASAN nothing, with the same total of 8.000,00. Instead nothing is made, the
// officer is told whom and how to go on, and the list read anew pays each person his own amount:
// ALİ 900,00, HASAN 3.900,00 and the paymaster 2.900,00 + ALİ's and HASAN's 100,00 + his own 100,00 =
// 3.200,00: 8.000,00 in all, the very total of the wrong list, which is why a total proves nothing.

#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "BankaVerisi.h"
#include "bank/ArBankaListesi.h"
#include "bank/BankaListesi.h"
#include "bank/DisketFormati.h"
#include "bank/DisketYazici.h"
#include "bank/ekran/frmBankaListesi.h"
#include "bulk/SiraNumaralari.h"
#include "common/ListeIlerleme.h"
#include "common/ListeKisileri.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "platform/report/PageModel.h"
#include "support/BaskaKullanici.h"
#include "support/BelgeDenetimi.h"
#include "support/Fikstur.h"
#include "vouchers/HarcamaTalimati.h"

namespace listekaymasi {
namespace {

using namespace bankatest;
using namespace Banka;

class BankaListesiKaymasi : public BankaFixture {
 protected:
  void SetUp() override {
    BankaFixture::SetUp();
    banka(1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("MAAS.TXT"));
    kurumBankasi(1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"),
                 QStringLiteral("TR120001000123000000123456"));
    ozelKesintiTuru(1, 1, QStringLiteral("Sendika"));
    const char* adlar[][2] = {{"ALİ", "BİR"}, {"AYŞE", "İKİ"}, {"MUTEMET", "ÜÇ"}, {"HASAN", "DÖRT"}};
    for (qint32 no = 1; no <= 4; ++no) {
      kisiEkle({.no = no, .ad = QString::fromUtf8(adlar[no - 1][0]), .soyad = QString::fromUtf8(adlar[no - 1][1]),
                .hesap1 = ziraatIbani(no)});
      sonucEkle(no, 1, tl(1000 * no));
      ozelKesintiEkle(no, 1, 1, QStringLiteral("Sendika"), tl(100));
    }
    mutemet(1, 3);
  }

  void secenekler(BankaListesi& l) {
    l.secenekler() = BankaListesiSecenekleri::varsayilan(durum().donem);
    l.secenekler().ozelKesinti = true;
    l.secenekler().mutemeteEkle = true;
  }

  // Copy B cancels AYŞE: the paymaster is 2 then, HASAN 3.
  void baskasiAyseyiIptalEder() {
    mvx::test::BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(d, {{2}, {1, 2, 3, 4}, {}, {}, Numaralama::AyYukle(baska.db(), 1)}, ilerleme);
  }

  // Each line of vspBilgi: number, name, identity number, account, amount to pay.
  static QStringList satirlar(const BankaListesi& l) {
    QStringList s;
    for (int r = 1; r <= l.bilgi().maxRows(); ++r)
      s << QStringLiteral("%1 %2 %3 %4 %5")
               .arg(l.bilgi().text(r, bNo), l.bilgi().text(r, bAdSoyad), l.bilgi().text(r, bTcKimlikNo),
                    l.bilgi().text(r, bHesapNo), tutarMetni(MGenel::NullToCurrency(l.bilgi().text(r, bOdenecek))));
    return s;
  }
  static QString satir(qint32 no, const char* ad, qint32 kimlikNo, qint64 hesap, double tutar) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(no)
        .arg(QString::fromUtf8(ad), QString::number(10000000000LL + kimlikNo), ziraatIbani(hesap), tutarMetni(tl(tutar)));
  }
};

TEST_F(BankaListesiKaymasi, ACancellationUnderTheOpenListMakesNothingAndTheListReadAnewPaysEachHisOwn) {
  BankaListesi l;
  secenekler(l);
  l.donemiYukle(durum().donem);
  l.personelDoldur(durum().donem);  // copy A's screen
  baskasiAyseyiIptalEder();

  l.kurumBilgisiniSifirla();
  try {
    l.bilgiHazirla(durum().donem);
    ADD_FAILURE() << "the list was built over numbers that belong to others now:\n"
                  << satirlar(l).join(u'\n').toStdString();
  } catch (const Numaralama::NumaraKaydi& e) {
    const QString m = e.mesaj();
    EXPECT_TRUE(e.ongorulenRet());
    for (const char* kim : {"2 - AYŞE İKİ: bu ayda artık kayıtlı değil", "3 - MUTEMET ÜÇ: şimdi 2 numarada",
                            "4 - HASAN DÖRT: şimdi 3 numarada"})
      EXPECT_TRUE(m.contains(QString::fromUtf8(kim))) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("1 - ALİ"))) << "ALİ kept his number";
    EXPECT_TRUE(m.contains(QStringLiteral("Liste hazırlanmadı"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("yeniden ekrana getiriniz"))) << "the officer is told how to go on";
  }
  EXPECT_EQ(l.bilgi().maxRows(), 0) << "no line of the list was made";

  // Read anew: every person's own account and amount; the paymaster last, with the pool.
  l.personelDoldur(durum().donem);
  l.kurumBilgisiniSifirla();
  l.bilgiHazirla(durum().donem);
  EXPECT_EQ(satirlar(l), (QStringList{satir(1, "ALİ BİR", 1, 1, 900), satir(3, "HASAN DÖRT", 4, 4, 3900),
                                      satir(2, "MUTEMET ÜÇ", 3, 3, 3200)}));

  // The printed list's lines add up to its printed total, the institution's total included.
  ArBankaListesi rapor(l.bilgi(), BankaListesiBaskisi::listeden(durum().donem, l));
  rapor.run();
  mvx::test::BelgeyiDenetle(rapor);
  Para satirToplami;
  QStringList yazilanlar;
  for (int i = 0; i < rapor.document().count(); ++i) {
    const rpt::Page& p = rapor.document().page(i);
    const auto adlar = p.texts(QStringLiteral("fldAdiSoyadi"));
    const auto hesaplar = p.texts(QStringLiteral("fldHesapNo"));
    const auto netler = p.texts(QStringLiteral("fldNetTutar"));
    ASSERT_EQ(adlar.size(), netler.size());
    ASSERT_EQ(hesaplar.size(), netler.size());
    for (size_t j = 0; j < netler.size(); ++j) {
      yazilanlar << adlar[j]->text + u' ' + hesaplar[j]->text + u' ' + netler[j]->text;
      satirToplami += MGenel::NullToCurrency(netler[j]->text);
    }
  }
  EXPECT_EQ(yazilanlar, (QStringList{QStringLiteral("ALİ BİR ") + ziraatIbani(1) + QStringLiteral(" 900,00"),
                                     QStringLiteral("HASAN DÖRT ") + ziraatIbani(4) + QStringLiteral(" 3.900,00"),
                                     QStringLiteral("MUTEMET ÜÇ ") + ziraatIbani(3) + QStringLiteral(" 3.200,00")}));
  const rpt::Page& son = rapor.document().page(rapor.document().count() - 1);
  EXPECT_EQ(satirToplami, tl(8000));
  EXPECT_EQ(MGenel::NullToCurrency(son.text(QStringLiteral("fldSonTutar"))), satirToplami);
  EXPECT_EQ(MGenel::NullToCurrency(l.kurumBilgi().text(1, kToplamOdenecek)), satirToplami);

  // The bank file carries the list's persons, accounts and amounts, line for line.
  DisketIstegi is;
  is.desen = DisketDeseni{};
  is.desen->bankaNo = 1;
  const int boy = PersonelOgeBoyu(l.banka().bankaKodu);
  is.desen->personelFormati = OgeYaz(QStringLiteral("P9"), QStringLiteral("1"), 11, QStringLiteral(" "), false, boy) +
                              OgeYaz(QStringLiteral("P12"), QStringLiteral("2"), 26, QStringLiteral(" "), false, boy) +
                              OgeYaz(QStringLiteral("P6"), QStringLiteral("3"), 12, QStringLiteral("0"), true, boy);
  is.banka = l.banka();
  is.ay = 1;
  is.kisiler = DisketKisileri(l.bilgi());
  const QStringList dosya = DisketSatirlari(is);
  ASSERT_EQ(dosya.size(), l.bilgi().maxRows());
  for (int r = 1; r <= l.bilgi().maxRows(); ++r) {
    const QString& d = dosya.at(r - 1);
    EXPECT_EQ(d.left(11), l.bilgi().text(r, bTcKimlikNo));
    EXPECT_EQ(d.mid(11, 26), l.bilgi().text(r, bHesapNo));
    EXPECT_EQ(d.mid(37), TutarYaz(MGenel::NullToCurrency(l.bilgi().text(r, bOdenecek)), KurusNokta).rightJustified(12, u'0'));
  }
  EXPECT_EQ(DisketToplami(is), satirToplami);
}

// The list is one person's at a time: a list read with nothing moved is built as it always was.
TEST_F(BankaListesiKaymasi, WithNothingMovedTheListPaysAsItAlwaysDid) {
  BankaListesi l;
  secenekler(l);
  listeHazirla(l);
  EXPECT_EQ(satirlar(l), (QStringList{satir(1, "ALİ BİR", 1, 1, 900), satir(2, "AYŞE İKİ", 2, 2, 1900),
                                      satir(4, "HASAN DÖRT", 4, 4, 3900), satir(3, "MUTEMET ÜÇ", 3, 3, 3300)}));
}

// On the screen: "Seçilen İşlemleri Başlat" after the cancellation shows a warning that names the
// persons and says how to go on, makes nothing, and reads the list anew with each person's tick:
// HASAN, unticked by the officer, stays unticked at his new number 3.
TEST_F(BankaListesiKaymasi, TheScreenWarnsReadsTheListAnewAndEachPersonKeepsHisTick) {
  frmBankaListesi f(EkranHaklari{true, true, frmBankaListesi::kListeAdi});
  f.findChild<QCheckBox*>(QStringLiteral("chk_OzelKesinti"))->setChecked(true);
  f.findChild<QCheckBox*>(QStringLiteral("Chk_Mutemet"))->setChecked(true);
  f.secenekleriOku();
  f.liste().personelDoldur(durum().donem);
  mvx::grid::Sheet& secim = f.liste().secimTablosu();
  for (int r = 1; r <= secim.maxRows(); ++r)
    if (secim.text(r, sNo) == u"4") secim.setText(r, sIsaret, QStringLiteral("0"));
  baskasiAyseyiIptalEder();

  bool onizlendi = false;
  f.setOnizleyici([&](rpt::Report&, QWidget*) { onizlendi = true; });
  answers().answer(mvx::ui::Answer::Ok);
  f.findChild<QRadioButton*>(QStringLiteral("optListe"))->setChecked(true);
  f.Cmd_Print_Click();
  EXPECT_FALSE(onizlendi) << "a list was shown";
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest& kutu = answers().messages().front().request;
  EXPECT_EQ(kutu.title, QStringLiteral("Uyarı"));
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("3 - MUTEMET ÜÇ: şimdi 2 numarada"))) << kutu.text.toStdString();
  EXPECT_FALSE(kutu.text.contains(QStringLiteral("HASAN"))) << "HASAN was not ticked";
  EXPECT_TRUE(kutu.text.contains(QStringLiteral("yeniden ekrana getirildi"))) << kutu.text.toStdString();
  EXPECT_FALSE(kutu.text.contains(QStringLiteral("Beklenmeyen Hata")));
  EXPECT_TRUE(answers().programEnds().empty());
  answers().clear();
  EXPECT_EQ(f.liste().bilgi().maxRows(), 0);

  QStringList isaretler;
  for (int r = 1; r <= secim.maxRows(); ++r) isaretler << secim.text(r, sNo) + u':' + secim.text(r, sIsaret);
  EXPECT_EQ(isaretler, (QStringList{"1:1", "2:1", "3:0"}));
}

// The spending order of the salary over the persons the officer ticked, as listed: ALİ and HASAN
// ticked, the paymaster not. After AYŞE's cancellation "HESAPLA" sums nothing and names HASAN;
// read anew, HASAN keeps his tick at 3 and the order sums ALİ's 1.000,00 and HASAN's 4.000,00.
TEST_F(BankaListesiKaymasi, TheSpendingOrderSumsTheTickedPersonsAsListed) {
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ucretli = 0"));
  Harcama::HarcamaTalimati t(durum().donem, QDate(2026, 1, 31));
  t.isaretle(Harcama::Tur::Maas, true);
  t.isaretle(Harcama::Tur::EkDers, false);
  t.grupSec(1, true);
  for (int r = 1; r <= t.personel().maxRows(); ++r)
    t.personel().setText(r, 4, (t.personel().text(r, 1) == u"1" || t.personel().text(r, 1) == u"4") ? "1" : "0");
  baskasiAyseyiIptalEder();

  try {
    t.CMD_HESAPLA_Click();
    ADD_FAILURE() << "summed the numbers' holders now";
  } catch (const Numaralama::NumaraKaydi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("4 - HASAN DÖRT: şimdi 3 numarada"))) << e.mesaj().toStdString();
    EXPECT_FALSE(e.mesaj().contains(QStringLiteral("AYŞE"))) << "AYŞE was not ticked";
  }
  EXPECT_EQ(t.toplamlar().NET_TUTAR, Para());
  QStringList isaretler;
  for (int r = 1; r <= t.personel().maxRows(); ++r) isaretler << t.personel().text(r, 1) + u':' + t.personel().text(r, 4);
  EXPECT_EQ(isaretler, (QStringList{"1:1", "2:0", "3:1"}));

  t.CMD_HESAPLA_Click();
  EXPECT_EQ(t.toplamlar().NET_TUTAR, tl(5000));
}

}  // namespace
}  // namespace listekaymasi
