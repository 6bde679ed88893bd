// The one-by-one SGK web entry screen, run against a test browser serving a small copy of the
// application's pages: login, entry and exit pages, the person's answer, the record query.
#include <QLabel>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QJsonArray>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "declarations/GirisCikisKontrolListesi.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/SgkWebGirisi.h"
#include "declarations/web/Frm_IseGirisCikisTekTek.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/ScriptedAnswerer.h"
#include "platform/web/FakeBrowser.h"
#include "platform/web/PageScript.h"

namespace tektekekrani_testleri {

using mvx::web::FakeBrowser;
using mvx::web::FakeElement;
using mvx::web::FakePage;
using namespace Bildirge;

const QUrl kSunucu(QStringLiteral("https://sgk.test"));
// The page addresses are derived from the test host by the same function the application offers,
// so the fake pages stand exactly where the screen looks for them.
const SgkWeb::Sayfalar kSayfa = SgkWeb::SayfaAdresleri(kSunucu);
// Builds an address under the application's folder: "amp/kisi" becomes /SigortaliTescil/amp/kisi
// on the test host. The constants below call it while they are initialised, in the order they are
// written.
QUrl adres(const char* yol) { return QUrl(QStringLiteral("https://sgk.test/SigortaliTescil/") + QString::fromLatin1(yol)); }
const QUrl kKisi = adres("amp/kisi"), kYeni = adres("amp/yeniTescil"), kTekrar = adres("amp/tekrarTescil"),
           kCikisKisi = adres("amp/ayrilisKisi"), kSorguSonucu = adres("amp/sorguSonucu");

// The persons' code is 2320.01. Two options end in it and the last is a shorter near miss, so a
// loose or a first-match search would select the wrong one. The empty first entry stands for
// nothing chosen.
const QStringList kMeslekler{QString(), QStringLiteral("Öğretmen 2320.01"), QStringLiteral("Usta Öğretici 2320.01"),
                             QStringLiteral("2320.0")};
// The pages offer single letters while the rows carry whole words, so "Evet" has to be turned into
// "E" before an option can match.
const QStringList kEvetHayir{QString(), QStringLiteral("E"), QStringLiteral("H")};

// The cells are positional and are read through the GcSutun columns, so inserting one shifts all
// that follow. Names go through fromUtf8 because letters such as "Ş" do not exist in Latin-1.
// Several cells differ on purpose from what the pages take: "04-Belirsiz..." is typed as 4,
// "07-Puantaj kayıtları" as 7, and "TC-TÜRKİYE" is selected as TC.
QStringList satir(const char* no, const char* tc, const char* ad, const char* soyad, const char* giris, const char* cikis) {
  QStringList s{QStringLiteral("1"), QString::fromLatin1(no), QString::fromLatin1(tc), QString::fromUtf8(ad),
                QString::fromUtf8(soyad), QString::fromLatin1(giris), QString::fromLatin1(cikis), QStringLiteral("Hayır"),
                QStringLiteral("Evet"), QStringLiteral("2320.01"),
                QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"), QStringLiteral("1.234,56"),
                QStringLiteral("5"), QStringLiteral("07-Puantaj kayıtları"), QStringLiteral("980,00"), QStringLiteral("0"),
                QString(), QString(), QStringLiteral("02-Görevli"), QStringLiteral("0 - Tüm Sigorta Kolları"),
                QStringLiteral("01"), QStringLiteral("TC-TÜRKİYE"), QStringLiteral("25"), QStringLiteral("30")};
  return s;
}

// The notice is for March 2026. The first and third persons entered in that month and the second
// in February, which gives the exit test its case of two periods. The flag switches the same rows
// between an entry and an exit screen.
TekTekGirdisi girdi(bool giris) {
  TekTekGirdisi g;
  g.giris = giris;
  g.ay = 3;
  g.yil = 2026;
  g.isKolu = QStringLiteral("85-Eğitim");
  g.satirlar = {satir("12", "12345678901", "Ayşe", "Işık", "05.03.2026", "20.03.2026"),
                satir("13", "23456789012", "Ömer", "Çağlar", "10.02.2026", "21.03.2026"),
                satir("14", "34567890123", "Şule", "Güneş", "06.03.2026", "22.03.2026")};
  return g;
}

FakePage bosSayfa() { return {}; }

// The application: entry and exit pages, the person's answer (with or without "button2"), both
// entry layouts, the record query.
void siteyiKur(FakeBrowser& b, bool ilkTescil) {
  // The login page is blank but has to be registered: the screen loads it on opening, and a host
  // without it leads to the connection message tested further down.
  b.setPage(kSayfa.oturum, bosSayfa());
  FakePage giris;
  giris.elements << FakeElement::select(QStringLiteral("cmb_uyruk"), {QString(), QStringLiteral("TC"), QStringLiteral("KKTC")})
                 << FakeElement::input(QStringLiteral("tckno")) << FakeElement::button(QStringLiteral("button1"), kKisi);
  b.setPage(kSayfa.giris, giris);
  FakePage kisi;
  // The answer lists the first two persons and leaves out the third, so a transfer of row 3 finds
  // no match here and stops.
  kisi.bodyText = QStringLiteral("Sigortalı: 12345678901 AYŞE IŞIK\n23456789012 ÖMER ÇAĞLAR\n");
  kisi.elements << FakeElement::input(QStringLiteral("jobid"));
  // The presence of "button2" decides the route. With it the screen goes on to kYeni; without it
  // "button3" leads to kTekrar. "button3" is there in both cases, so the first-registration test
  // also shows that "button2" is preferred.
  if (ilkTescil) kisi.elements << FakeElement::button(QStringLiteral("button2"), kYeni);
  kisi.elements << FakeElement::button(QStringLiteral("button3"), kTekrar);
  b.setPage(kKisi, kisi);
  // Both entry layouts come from one builder and differ in two things: the prefix of the three
  // date fields and the select "cmb_terormagduru", which the repeated registration has and the
  // first one lacks. GG, AA and YY take day, month and year.
  const auto form = [](const QString& tarihOnEki, bool teror) {
    FakePage p;
    for (const char* s : {"GG", "AA", "YY"}) p.elements << FakeElement::input(tarihOnEki + QString::fromLatin1(s));
    p.elements << FakeElement::select(QStringLiteral("sigtur"), {QString(), QStringLiteral("0-Tüm Sigorta Kolları")})
               << FakeElement::select(QStringLiteral("cbMeslek"), kMeslekler)
               << FakeElement::select(QStringLiteral("csgbiskolukod"), {QString(), QStringLiteral("85 - Eğitim")})
               << FakeElement::select(QStringLiteral("cmb_eskiHukumlu"), kEvetHayir)
               << FakeElement::select(QStringLiteral("cmb_Ozurkod"), kEvetHayir)
               << FakeElement::select(QStringLiteral("cmb_ogrenimDurum"), {QStringLiteral("0"), QStringLiteral("5")})
               << FakeElement::select(QStringLiteral("30gundenaz"), kEvetHayir)
               << FakeElement::select(QStringLiteral("cbgorev"), {QString(), QStringLiteral("02-Görevli")});
    if (teror) p.elements << FakeElement::select(QStringLiteral("cmb_terormagduru"), kEvetHayir);
    return p;
  };
  b.setPage(kYeni, form(QStringLiteral("tx_IsGirTar"), false));
  b.setPage(kTekrar, form(QStringLiteral("tx_TekIsGirTar"), true));

  FakePage cikis;
  cikis.elements << FakeElement::input(QStringLiteral("tckno"));
  // Unlike the entry route, the exit date is typed on the same page as the identity number, before
  // "button1" leads to the person's page.
  for (const char* s : {"GG", "AA", "YY"}) cikis.elements << FakeElement::input(QStringLiteral("tx_TekIsCikTar") + QString::fromLatin1(s));
  cikis.elements << FakeElement::button(QStringLiteral("button1"), kCikisKisi);
  b.setPage(kSayfa.cikis, cikis);
  FakePage cikisKisi;
  cikisKisi.bodyText = kisi.bodyText;
  // Two sets of period fields, the first for the month before the notice and the second for the
  // notice's own month. The names are not regular: "eksikgunsayisi" without a digit belongs to the
  // first period, "eksikgunsayisi2" to the second.
  for (const char* s : {"belgetur1", "gun1", "heu1", "isegirisgun1", "isegirisay1", "istencikgun1", "istencikay1",
                        "eksikgunsayisi", "eksikgunnedeni", "belgetur2", "gun2", "heu2", "isegirisgun2", "isegirisay2",
                        "eksikgunsayisi2", "eksikgunnedeni2", "txtnedenKodu"})
    cikisKisi.elements << FakeElement::input(QString::fromLatin1(s));
  cikisKisi.elements << FakeElement::select(QStringLiteral("cbMeslek"), kMeslekler)
                     << FakeElement::select(QStringLiteral("csgbiskolukod"), {QString(), QStringLiteral("85-Eğitim")});
  b.setPage(kCikisKisi, cikisKisi);

  for (const QUrl& q : {kSayfa.girisSorgu, kSayfa.cikisSorgu}) {
    FakePage sorgu;
    // The button's last argument names the field that is sent along, so a query ends at
    // kSorguSonucu with "kimlikno=" and the typed number. The answers below are registered under
    // just those addresses.
    sorgu.elements << FakeElement::input(QStringLiteral("kimlikno"))
                   << FakeElement::button(QStringLiteral("sorgulabtn"), kSorguSonucu, QStringLiteral("kimlikno"));
    b.setPage(q, sorgu);
  }
  const auto cevap = [&](const char* tc, const QString& govde) {
    QUrl u = kSorguSonucu;
    u.setQuery(QStringLiteral("kimlikno=") + QString::fromLatin1(tc));
    FakePage p;
    p.bodyText = govde;
    b.setPage(u, p);
  };
  // The cells of a record run together without separators, and the screen has to cut them apart:
  // "112.03.202615.03.20262026/7" is record 1, 12.03.2026, 15.03.2026 and 2026/7.
  cevap("12345678901", QStringLiteral("Sorgu Sonucu\n112.03.202615.03.20262026/7\n"));
  cevap("23456789012", QStringLiteral("Sorgu Sonucu\nKayıt bulunamadı\n"));
  // Two records, the later one second. The check must take 06.03.2026, 07.03.2026 and B-2 from it
  // and pass over the February one.
  cevap("34567890123", QStringLiteral("Sorgu Sonucu\n101.02.202602.02.2026A-1\n206.03.202607.03.2026B-2\n"));
}

class TekTekEkrani : public ::testing::Test {
 protected:
  // Opens the screen with a factory that gives it fake browsers. The login page is requested
  // during construction, so anything a test changes in ayarlar, and any answerer for opening
  // messages, has to be in place before this call.
  std::unique_ptr<Frm_IseGirisCikisTekTek> ac(const TekTekGirdisi& g, bool ilkTescil = true,
                                               const QString& sunucu = kSunucu.toString()) {
    ayarlar.sunucu = sunucu;
    const TarayiciUretici uretici = [this, ilkTescil](QWidget*, mvx::web::Browser* ayni) {
      auto b = std::make_unique<FakeBrowser>();
      // The pages are set before the browser is handed over, because the screen starts loading as
      // soon as it has one.
      siteyiKur(*b, ilkTescil);
      // The raw pointer is noted before the move, which leaves b empty. Ownership goes to the
      // screen's side, so a noted pointer must not be used once its browser is gone.
      uretilenler.append(b.get());
      ayniProfiller.append(ayni);
      return std::unique_ptr<mvx::web::Browser>(std::move(b));
    };
    return std::make_unique<Frm_IseGirisCikisTekTek>(g, EkranHaklari{true, true, Frm_IseGirisCikisTekTek::kFormAdi},
                                                     uretici, ayarlar);
  }
  // The first browser made, which is the main screen's. The list must not be empty, so a test
  // without persons cannot call this, and one that opens a second screen has to use
  // uretilenler.last().
  FakeBrowser& tarayici() { return *uretilenler.first(); }
  // The last value typed into the element of that name.
  QString yazilan(const QString& ad) {
    // A marker in place of an empty string, so that a field never typed into can be told from one
    // that was typed empty.
    QString son = QStringLiteral("<yazılmadı>");
    // Searches the scripts the browser was given, not the current page, because fields such as
    // "cmb_uyruk" stand on pages the transfer has already left. Later calls overwrite earlier
    // ones, so the last value wins.
    for (const QString& betik : tarayici().scripts()) {
      QString f;
      QJsonArray a;
      if (mvx::web::page::decodeCall(betik, &f, &a) && f == u"setField" && a.at(0).toString() == ad) son = a.at(1).toString();
    }
    return son;
  }
  // Reads the page that is open now. The result of find is used unchecked, so the select has to
  // exist on that page; the same holds for the inputs in deger.
  QString secili(const char* ad) {
    return tarayici().currentPage().find(QStringLiteral("select"), QString::fromLatin1(ad))->selectedText();
  }
  QString deger(const char* ad) {
    return tarayici().currentPage().find(QStringLiteral("input"), QString::fromLatin1(ad))->value;
  }

  TekTekAyarlari ayarlar;
  QList<FakeBrowser*> uretilenler;
  // Runs parallel to uretilenler: the entry at an index is the browser whose profile was to be
  // shared when the browser at that index was made.
  QList<mvx::web::Browser*> ayniProfiller;
};

TEST_F(TekTekEkrani, OpeningClearsTheCacheAndOpensTheLoginPage) {
  auto f = ac(girdi(true));
  EXPECT_EQ(f->windowTitle(), u"İŞE GİRİŞ İŞLEMİ");
  // Number of persons, then number already transferred. The second part follows the Secim column,
  // where "0" means waiting and "1" means filled.
  EXPECT_EQ(f->TXT_OGRENCI_SAYISI()->text(), u"3 / 0");
  const mvx::grid::Sheet& s = f->SPR_PERSONEL()->sheet();
  ASSERT_EQ(s.maxRows(), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(s.text(r, GcSutun::Secim), u"0");
  EXPECT_EQ(s.text(2, GcSutun::Adi), u"Ömer");
  EXPECT_EQ(f->SPR_PERSONEL()->activeRow(), 1);
  EXPECT_GE(tarayici().cacheClears(), 1);
  EXPECT_EQ(tarayici().requests(), QList<QUrl>({kSayfa.oturum}));
  // The form is never shown in this test, so isVisible would be false for any child. isVisibleTo
  // tells whether the frame would appear once the form does.
  EXPECT_FALSE(f->FRA_KONTROL()->isVisibleTo(f.get()));
  EXPECT_TRUE(f->CHK_ISLEM_OLAN()->isChecked());
  EXPECT_TRUE(f->CHK_ISLEM_OLMAYAN()->isChecked());
}

// The screen names the host it talks to, and says so when it is not SGK's own.
TEST_F(TekTekEkrani, TheScreenShowsTheHostItTalksTo) {
  auto f = ac(girdi(true));
  EXPECT_EQ(f->LBL_SUNUCU()->text(), QStringLiteral("Bağlanılan adres: %1 (SGK'nın kendi adresi değil: bu "
                                                    "bilgisayardaki ayarla değiştirilmiş)")
                                         .arg(kSunucu.host()));
  EXPECT_TRUE(f->LBL_SUNUCU()->isVisibleTo(f.get()));
  ASSERT_FALSE(tarayici().requests().isEmpty());
  EXPECT_EQ(tarayici().requests().first().host(), kSunucu.host()) << "the host named is the one asked";
}

TEST_F(TekTekEkrani, FirstRegistrationFillsTheNewLayoutAndMovesOn) {
  auto f = ac(girdi(true), true);
  // One call runs the whole chain: entry page with nationality and number, the person's answer,
  // "jobid", the button, then the form. It returns after the form is filled, so the checks can
  // follow directly.
  f->CmdAktar_Click();
  EXPECT_EQ(f->SPR_PERSONEL()->sheet().text(1, GcSutun::Secim), u"1");
  EXPECT_EQ(f->TXT_OGRENCI_SAYISI()->text(), u"3 / 1");
  EXPECT_EQ(f->SPR_PERSONEL()->activeRow(), 2);
  EXPECT_EQ(yazilan(QStringLiteral("cmb_uyruk")), u"TC");
  EXPECT_EQ(yazilan(QStringLiteral("tckno")), u"12345678901");
  EXPECT_EQ(yazilan(QStringLiteral("jobid")), u"ilktescil");
  EXPECT_EQ(tarayici().currentUrl(), kYeni);
  // 05.03.2026 is split over three fields, and the leading zeros of day and month are kept.
  EXPECT_EQ(deger("tx_IsGirTarGG"), u"05");
  EXPECT_EQ(deger("tx_IsGirTarAA"), u"03");
  EXPECT_EQ(deger("tx_IsGirTarYY"), u"2026");
  // The later of the two options ending in the code; the six-character one never.
  EXPECT_EQ(secili("cbMeslek"), u"Usta Öğretici 2320.01");
  EXPECT_EQ(secili("sigtur"), u"0-Tüm Sigorta Kolları");
  EXPECT_EQ(secili("csgbiskolukod"), u"85 - Eğitim");
  EXPECT_EQ(secili("cmb_eskiHukumlu"), u"E");
  EXPECT_EQ(secili("cmb_Ozurkod"), u"H");
  EXPECT_EQ(secili("cmb_ogrenimDurum"), u"5");
  EXPECT_EQ(secili("30gundenaz"), u"H");
  EXPECT_EQ(secili("cbgorev"), u"02-Görevli");
  // Filled, never sent: no form was submitted.
  for (const FakeElement& e : tarayici().currentPage().elements) EXPECT_FALSE(e.submitted);
}

TEST_F(TekTekEkrani, RepeatedRegistrationFillsTheOtherLayout) {
  // Without "button2" in the person's answer the screen must fall back to the repeated
  // registration, with its own "jobid" value and date field names.
  auto f = ac(girdi(true), false);
  f->CmdAktar_Click();
  EXPECT_EQ(yazilan(QStringLiteral("jobid")), u"tekrarTescil");
  EXPECT_EQ(tarayici().currentUrl(), kTekrar);
  EXPECT_EQ(deger("tx_TekIsGirTarGG"), u"05");
  EXPECT_EQ(secili("cmb_terormagduru"), u"H");
  EXPECT_EQ(f->TXT_OGRENCI_SAYISI()->text(), u"3 / 1");
}

TEST_F(TekTekEkrani, APersonTheApplicationDoesNotShowStaysWaitingSilently) {
  auto f = ac(girdi(true));
  f->SPR_PERSONEL()->setActiveCell(3, 1);  // Şule is not in the answer
  // No answer is queued here; the object is there to collect messages, so it has to exist before
  // the click for the empty list to mean anything.
  mvx::ui::ScriptedAnswerer cevap;
  f->CmdAktar_Click();
  EXPECT_TRUE(cevap.messages().empty());
  EXPECT_EQ(f->SPR_PERSONEL()->sheet().text(3, GcSutun::Secim), u"0");
  EXPECT_EQ(f->TXT_OGRENCI_SAYISI()->text(), u"3 / 0");
  // The row stays active and unmarked, so the same person can be tried again.
  EXPECT_EQ(f->SPR_PERSONEL()->activeRow(), 3);
}

TEST_F(TekTekEkrani, APageThatDoesNotAnswerNamesThePerson) {
  // Long enough for every answering page on a slow (sanitized, loaded) machine.
  ayarlar.sayfaSuresiMs = 1500;
  auto g = ac(girdi(true));
  FakeBrowser& b = *uretilenler.last();
  // The person's answer never arrives, so the transfer runs into the time limit set above. The
  // login and entry pages still answer, and the failure falls in the middle of the chain.
  b.setHanging(kKisi);
  mvx::ui::ScriptedAnswerer cevap;
  cevap.answer(mvx::ui::Answer::Ok);
  g->CmdAktar_Click();
  ASSERT_EQ(cevap.messages().size(), 1u);
  EXPECT_TRUE(cevap.messages()[0].request.text.contains(QStringLiteral("Ayşe Işık (12345678901)")))
      << cevap.messages()[0].request.text.toStdString();
  EXPECT_EQ(g->SPR_PERSONEL()->sheet().text(1, GcSutun::Secim), u"0");
  // The cancel button is usable during a wait and must be off again when the wait ends by timeout.
  EXPECT_FALSE(g->CmdIptal()->isEnabled());

  // "İptal" ends the wait at once, without a message.
  ayarlar.sayfaSuresiMs = 600000;
  auto h = ac(girdi(true));
  uretilenler.last()->setHanging(kKisi);
  // Has to be scheduled before CmdAktar_Click, which does not return until the wait is over. The
  // timer can fire because events are still processed during that wait.
  QTimer::singleShot(20, h.get(), [&] {
    EXPECT_TRUE(h->CmdIptal()->isEnabled());
    h->CmdIptal()->click();
  });
  mvx::ui::ScriptedAnswerer sessiz;
  h->CmdAktar_Click();
  EXPECT_TRUE(sessiz.messages().empty());
  EXPECT_EQ(h->SPR_PERSONEL()->sheet().text(1, GcSutun::Secim), u"0");
}

TEST_F(TekTekEkrani, ExitPageTypesBothPeriods) {
  TekTekGirdisi g = girdi(false);
  auto f = ac(g);
  EXPECT_EQ(f->windowTitle(), u"İŞTEN ÇIKIŞ İŞLEMİ");
  f->SPR_PERSONEL()->setActiveCell(2, 1);  // entered in February, the month before the notice's
  f->CmdAktar_Click();
  EXPECT_EQ(f->SPR_PERSONEL()->sheet().text(2, GcSutun::Secim), u"1");
  EXPECT_EQ(f->SPR_PERSONEL()->activeRow(), 3);
  EXPECT_EQ(yazilan(QStringLiteral("tckno")), u"23456789012");
  EXPECT_EQ(yazilan(QStringLiteral("tx_TekIsCikTarGG")), u"21");
  EXPECT_EQ(tarayici().currentUrl(), kCikisKisi);
  // Entry on 10.02.2026 falls in the month before the notice, so the first period is filled with
  // day 10, month 02 and the amount 980,00. The second period takes 1.234,56 and leaves its entry
  // date empty, since the person was already employed when March began.
  EXPECT_EQ(deger("belgetur1"), u"01");
  EXPECT_EQ(deger("heu1"), u"980,00");
  EXPECT_EQ(deger("isegirisgun1"), u"10");
  EXPECT_EQ(deger("isegirisay1"), u"02");
  EXPECT_EQ(deger("isegirisgun2"), u"");
  EXPECT_EQ(deger("heu2"), u"1.234,56");
  EXPECT_EQ(deger("eksikgunsayisi2"), u"5");
  // Codes lose their leading zero and their text: "07-Puantaj kayıtları" becomes 7 here, and the
  // reason "04-..." becomes 4 below. The document kind "01" keeps its zero.
  EXPECT_EQ(deger("eksikgunnedeni2"), u"7");
  EXPECT_EQ(deger("eksikgunsayisi"), u"");
  EXPECT_EQ(deger("txtnedenKodu"), u"4");
  EXPECT_EQ(secili("cbMeslek"), u"Usta Öğretici 2320.01");
  EXPECT_EQ(secili("csgbiskolukod"), u"85-Eğitim");
}

TEST_F(TekTekEkrani, AnHttpAddressIsRefusedBeforeAnyRequest) {
  mvx::ui::ScriptedAnswerer cevap;
  cevap.answer(mvx::ui::Answer::Ok);
  // The refusal comes while the screen is being built, so the answerer above has to exist first. A
  // browser is still made, which lets the test ask it for its requests.
  auto f = ac(girdi(true), true, QStringLiteral("http://sgk.test"));
  ASSERT_EQ(cevap.messages().size(), 1u);
  EXPECT_TRUE(cevap.messages()[0].request.text.contains(QStringLiteral("\"http:\"")));
  // Both buttons that would load a page must stay without effect after the refusal, not just the
  // opening itself.
  f->CmdAktar_Click();
  f->CmdAnaSayfa_Click();
  EXPECT_TRUE(tarayici().requests().isEmpty());
}

TEST_F(TekTekEkrani, ALoginPageThatFailsTellsTheConnectionCannotBeMade) {
  mvx::ui::ScriptedAnswerer cevap;
  cevap.answer(mvx::ui::Answer::Ok);
  // The address is https and passes the scheme check, but the fake pages belong to another host,
  // so it is the loading of the login page that fails.
  auto f = ac(girdi(true), true, QStringLiteral("https://baska.test"));
  ASSERT_EQ(cevap.messages().size(), 1u);
  EXPECT_EQ(cevap.messages()[0].request.text,
            u"Program İle SGK E-Bildirge Bağlantısı Kurulamıyor.\nProgramı Kapatıp Yeniden Başlatmanız Gerekmektedir.");
  EXPECT_EQ(cevap.messages()[0].request.title, u"Açıklama");
}

TEST_F(TekTekEkrani, CheckRunMarksFoundAndNotFoundAndTheListFollowsTheFlags) {
  auto f = ac(girdi(true));
  f->CMD_KONTROL_Click();
  EXPECT_TRUE(f->FRA_KONTROL()->isVisibleTo(f.get()));
  EXPECT_EQ(f->vaSpread1()->sheet().text(0, 8), u"İşe Giriş Tarihi");
  // Opening has already cleared the cache, so the count is taken here and the run must add exactly
  // one to it.
  const int onbellek = tarayici().cacheClears();
  f->CMD_BASLAT_Click();
  EXPECT_EQ(tarayici().cacheClears(), onbellek + 1);
  const mvx::grid::Sheet& k = f->vaSpread1()->sheet();
  ASSERT_EQ(k.maxRows(), 3);
  // Green marks a person with a record and red with white text one without. The rows keep the
  // order of the input, so row 2 is the person whose answer holds no record.
  EXPECT_EQ(k.backColor(1, 2), QColor(0, 255, 0));
  EXPECT_EQ(k.backColor(2, 2), QColor(255, 0, 0));
  EXPECT_EQ(k.foreColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(k.backColor(3, 2), QColor(0, 255, 0));
  EXPECT_EQ(k.text(1, 8), u"12.03.2026");
  EXPECT_EQ(k.text(1, 10), u"2026/7");
  // Not found: the person's own date stays, nothing else is read.
  EXPECT_EQ(k.text(2, 8), u"10.02.2026");
  EXPECT_EQ(k.text(2, 9), u"");
  // Of two records the later one.
  EXPECT_EQ(k.text(3, 8), u"06.03.2026");
  EXPECT_EQ(k.text(3, 9), u"07.03.2026");
  EXPECT_EQ(k.text(3, 10), u"B-2");
  EXPECT_EQ(k.text(3, 7), u"34567890123");
  EXPECT_EQ(f->vaSpread1()->activeRow(), 3);
  // Each person: the login page, the query page, the answer.
  EXPECT_EQ(tarayici().requests().count(kSayfa.girisSorgu), 3);

  const QList<KontrolSatiri> satirlar = f->KontrolSatirlari();
  ASSERT_EQ(satirlar.size(), 3);
  EXPECT_TRUE(satirlar[0].bulundu);
  EXPECT_FALSE(satirlar[1].bulundu);
  // With these flags the list leaves out the persons found and keeps those not found, so of the
  // three rows the one numbered 13 remains.
  Act_GirisCikisKontrolListesi yapilmayanlar(satirlar, true, false, true);
  yapilmayanlar.run();
  const rpt::Page& sayfa = yapilmayanlar.document().page(0);
  ASSERT_EQ(sayfa.texts(QStringLiteral("TXT_OGRNO")).size(), 1u);
  EXPECT_EQ(sayfa.text(QStringLiteral("TXT_OGRNO")), u"13");
}

TEST_F(TekTekEkrani, APopUpOpensOnTheSameProfileAndClosingItClosesTheScreen) {
  auto f = ac(girdi(true));
  // The form is really shown here, because the check at the end that it is no longer visible would
  // otherwise hold from the start.
  f->show();
  // A window the page opens by itself is refused.
  EXPECT_EQ(tarayici().requestPopup(adres("amp/bilgi"), false), nullptr);
  EXPECT_EQ(uretilenler.size(), 1);
  mvx::web::Browser* ikinci = tarayici().requestPopup(adres("amp/bilgi"), true);
  ASSERT_NE(ikinci, nullptr);
  ASSERT_EQ(uretilenler.size(), 2);
  // The opener is passed to the factory as the browser to share a profile with, so the pop-up
  // continues the same session.
  EXPECT_EQ(ayniProfiller.last(), &tarayici());
  Frm_IseGirisCikisTekTek* p = f->acilirPencere();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->tarayici(), ikinci);
  // The pop-up's screen loads no login page of its own.
  EXPECT_EQ(uretilenler.last()->requests(), QList<QUrl>({adres("amp/bilgi")}));
  const qsizetype once = tarayici().requests().size();
  // Closing the pop-up has two effects on the opener: its page is loaded once more, and the screen
  // itself closes. The pointer p must not be used after this, as acilirPencere() no longer returns
  // it.
  p->reject();
  EXPECT_EQ(tarayici().requests().size(), once + 1);  // this screen's page refreshed
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->acilirPencere(), nullptr);
}

TEST_F(TekTekEkrani, WithoutPersonsNoBrowserIsMade) {
  TekTekGirdisi g = girdi(true);
  g.satirlar.clear();
  auto f = ac(g);
  EXPECT_TRUE(uretilenler.isEmpty());
  EXPECT_EQ(f->TXT_OGRENCI_SAYISI()->text(), u"0 / 0");
  // With no browser behind the screen, the three commands must simply return. Nothing is checked
  // after them; the test fails if one of them touches the browser that was never made.
  f->CmdAktar_Click();
  f->CMD_KONTROL_Click();
  f->CMD_BASLAT_Click();
}

}  // namespace tektekekrani_testleri
