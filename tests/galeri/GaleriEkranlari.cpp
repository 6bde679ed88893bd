// The screens of the gallery. A screen registered by its subsystem comes in with the subsystem's
// registration function below; every other screen is one line of digerEkranlar(), every panel
// one line of paneller().
#include "support/Fikstur.h"
#include "platform/ui/WindowPlacement.h"
#include "promotions/ekran/TerfiSonucIzgaralari.h"
#include "payments/ekran/Frm_4CFazlaMesaiHesaplama.h"
#include "payments/ekran/Frm_4CTazminatHesaplama.h"
#include "payments/ekran/Frm_SGK_OdenekIslemleri.h"
#include "promotions/ekran/frmTerfi.h"
#include "platform/grid/view/GridView.h"
#include "galeri/Galeri.h"
#include "galeri/DizaynEkranlari.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QAction>
#include <QTabWidget>
#include <QMenu>
#include <algorithm>
#include <stdexcept>

#include "app/kurulum/ProgramKurulumu.h"
#include "closing/ekran/YedekFormu.h"
#include <QGroupBox>
#include "bulk/ekran/Form_Per_Nakil_Bildirimi.h"
#include "bulk/ekran/Frm_Per_Kayit_Iptal.h"
#include "bulk/ekran/frmKrmPersonelAktarimi.h"
#include "bank/DisketOnBilgileri.h"
#include "bank/ekran/Form_Disket_Hazirlama_On_Bilgileri.h"
#include "bank/ekran/Form_Disket_Kayit_Deseni_Hazirlama.h"
#include "bank/ekran/SecimPaneli.h"
#include "engine/SecimListeleri.h"
#include "closing/YedekAcma.h"
#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/KlasorKilidi.h"
#include "common/ekran/FrmKlasorSec.h"
#include "constants/tanimlar/frmGorevDefault.h"
#include "constants/tanimlar/frmGorevTanimlariSaglikPersoneli.h"
#include "payrolls/ekran/Form_Onay.h"
#include "personnel/ekran/Form_Personel_Matrahlar.h"
#include "personnel/ekran/Form_Yakin_Bilgi.h"
#include "personnel/ekran/FrmPersonelAjanda.h"
#include "personnel/ekran/frmPersonelKayit.h"
#include "personnel/ekran/frmPersonelSecimi.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/message/MessageService.h"
#include "platform/ui/TestDriver.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ekran/Frm_PageSettings.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "runs/ekran/frmKrmMaasKarsilastirma.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/Frm_MenuSecimi.h"
#include "shell/giris/frmLogin.h"
#include "shell/giris/frmSplash.h"
#include "shell/sade/ANA_FORM.h"
#include "shell/tanimlar/FrmTanimSecimi.h"
#include "shell/tanimlar/Tanimlar.h"
#include "vouchers/GenelNakitFisi.h"
#include "vouchers/ekran/frmGenelNakitFisiSecim.h"
#include "vouchers/ekran/frmGenelNakitFisiSendika.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"
#include "declarations/SgkWebGirisi.h"
#include "declarations/web/Frm_IseGirisCikisTekTek.h"
#include "platform/web/FakeBrowser.h"
#include "closing/ekran/frmKrmYilSonuIslemi.h"
#include "exchange/ekran/Frm_TopluEMail.h"
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include "support/TestDonemi.h"

namespace Galeri {

namespace {

// Sets both flags and makes the rights out to the given form name. That name need not be the
// screen's own: the screens opened from personnel entry, such as frmTerfiPersonel, are given
// Form_Personel_Giris, and frmGorevTanimlariSaglikPersoneli is given frmGorevTanimlari.
EkranHaklari tumHaklar(const QString& formAdi) { return {true, true, formAdi}; }

// A short printed list: the preview window and its toolbar as every document shows them.
class OrnekListe : public rpt::Report {
 public:
  // Lays the report out in code. The names given to the two detail fields are the keys by which
  // fetchData finds them again, so a rename has to be made in both places. The first field ends at
  // 4000 and the second starts at 4200, which leaves a gap of 200 between name and amount.
  OrnekListe() : rpt::Report(QStringLiteral("ArOrnekListe")) {
    Active_Report_Ayar::AR_SetupViewer(*this);
    page().paperSize = rpt::A4;
    pageHeader().height = 600;
    pageHeader().addLabel(QStringLiteral("LblBaslik"), {0, 100, 9000, 300}, QStringLiteral("PERSONEL LİSTESİ"));
    detail().height = 255;
    detail().addText(QStringLiteral("fldAdi"), {0, 0, 4000, 255});
    detail().addText(QStringLiteral("fldTutar"), {4200, 0, 1800, 255});
    setDataMode(rpt::DataMode::Unbound);
  }

 protected:
  // Fills the detail fields for one record per call and moves satir_ on: calls one to four give
  // the four names, the fifth sets eof and leaves the fields as they are. satir_ is not set back,
  // so an OrnekListe yields its rows once and a second run needs a new object.
  void fetchData(bool& eof) override {
    static const char* const adlar[] = {"AYŞE ÖZTÜRK", "MEHMET ÇELİK", "ŞÜKRÜ GÜNEŞ", "İLKNUR DOĞAN"};
    // The limit is the number of entries in adlar. A name added without raising it is left out,
    // and raising it alone would read past the end of the array.
    if (satir_ >= 4) {
      eof = true;
      return;
    }
    ctl(QStringLiteral("fldAdi")).text = QString::fromUtf8(adlar[satir_]);
    // Only the thousands change: satir_ 0 gives 12.234,56 and satir_ 3 gives 15.234,56. The
    // separators are part of the text, so the picture does not depend on the locale of the
    // machine.
    ctl(QStringLiteral("fldTutar")).text = QStringLiteral("%1.234,56").arg(12 + satir_);
    ++satir_;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }

 private:
  int satir_ = 0;
};

// The preview keeps its report: both go together.
class OnizlemePenceresi : public rpt::ReportViewer {
 public:
  // The base takes its reference to the report before rapor_ takes the pointer: bases are
  // initialised first, so *rapor can still be read there. Moving the pointer afterwards does not
  // move the report itself, and the reference keeps naming the same object.
  explicit OnizlemePenceresi(std::unique_ptr<OrnekListe> rapor)
      : rpt::ReportViewer(*rapor), rapor_(std::move(rapor)) {}
  // Makes the report, runs it and only then hands it to a new window, so the viewer is constructed
  // on a report whose run has been made. The caller owns the window, and through it the report.
  static OnizlemePenceresi* yap() {
    auto rapor = std::make_unique<OrnekListe>();
    rapor->run();
    auto* pencere = new OnizlemePenceresi(std::move(rapor));
    pencere->setWindowState(Qt::WindowMaximized);  // as every preview opens
    return pencere;
  }

 private:
  std::unique_ptr<OrnekListe> rapor_;
};

// The page settings need a report to act on, so the window brings its own OrnekListe, which is
// laid out but not run here. Aktif_Liste gets the plain pointer while rapor_ stays the owner, and
// it is set before ayarlariGoster() so that the settings shown are those of this report.
class SayfaAyarlariPenceresi : public Frm_PageSettings {
 public:
  SayfaAyarlariPenceresi() : rapor_(std::make_unique<OrnekListe>()) {
    Aktif_Liste = rapor_.get();
    ayarlariGoster();
  }

 private:
  std::unique_ptr<OrnekListe> rapor_;
};

// February of the gallery's institution: the teacher one step up with a higher net, the head paid
// the same, a new teacher; the comparison of February with January lists them.
void subatSonuclari() {
  // Writes the rows into the fixture database, then turns the test period to 2. The caller
  // constructs the comparison screen after this returns, so the period is left on February and is
  // not put back here.
  const mvx::db::Database& db = durum().BordroDb;
  // Seven placeholders serve nine columns: the month 2 and the 0 of Per_Ucretli stand in the text
  // itself. The values are bound in column order, so the first row below reads person 1, first
  // name, surname, post, Per_Derece 1, Per_Kademe 5 and Per_KidemYili 12.
  const QString kisi = QStringLiteral(
      "INSERT INTO Personel_Genel (Per_Sira_No, Per_Ay, Per_Ad, Per_Soyad, Per_Gorev, Per_Derece, Per_Kademe, "
      "Per_Ucretli, Per_KidemYili) VALUES (?, 2, ?, ?, ?, ?, ?, 0, ?)");
  // Lives until the function returns, so all the writes below fall within its scope.
  const mvx::test::FiksturKapsami fikstur(db);
  db.execute(kisi, {1, QStringLiteral("AYŞE"), QStringLiteral("ÖZTÜRK"), QStringLiteral("Öğretmen"), 1, 5, 12});
  db.execute(kisi, {2, QStringLiteral("MEHMET ALİ"), QStringLiteral("ÇELİKKAYA"), QStringLiteral("Okul Müdürü"), 1, 1, 11});
  // Person 40000 gets rows for month 2 only; the January updates below name persons 1 and 2.
  db.execute(kisi, {40000, QStringLiteral("GÜLŞEN"), QStringLiteral("ÜNAL"), QStringLiteral("Öğretmen"), 3, 1, 1});
  // January is changed by UPDATE, so the fixture must already hold the January rows of persons 1
  // and 2; where a row is missing the statement changes nothing. The figures agree with one
  // another: 31000 of income less 6000 of deductions is the net of 25000, and for person 2 38000
  // less 7000 is 31000.
  db.execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Net = 25000, Per_GelirlerToplami = 31000, "
                            "Per_KesintilerToplami = 6000 WHERE Per_Ay = 1 AND Per_Sira_No = 1"));
  db.execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Net = 31000, Per_GelirlerToplami = 38000, "
                            "Per_KesintilerToplami = 7000 WHERE Per_Ay = 1 AND Per_Sira_No = 2"));
  const QString sonuc = QStringLiteral(
      "INSERT INTO Personel_Aylik_Hesap (Per_Sira_No, Per_Ay, Per_Tutar, Per_Net, Per_GelirlerToplami, "
      "Per_KesintilerToplami) VALUES (?, 2, ?, ?, ?, ?)");
  // Against January, person 1 rises by 500 net (31600 - 6100 = 25500, before it 25000), person 2
  // stays at 31000 with the same income and deductions, and person 40000 has 22000 - 4000 = 18000.
  // Whoever changes a figure has to keep net equal to income less deductions in its row.
  db.execute(sonuc, {1, 1600.0, 25500.0, 31600.0, 6100.0});
  db.execute(sonuc, {2, 1900.0, 31000.0, 38000.0, 7000.0});
  db.execute(sonuc, {40000, 1400.0, 18000.0, 22000.0, 4000.0});
  mvx::test::testDonemi().Ay = 2;
}

// Turns the program's own registry into gallery entries without panels; paneller() adds those
// afterwards by name. It comes first because Ekle lets a later entry of the same name replace the
// factory, so an entry of digerEkranlar() takes precedence over a registered one.
void kayitliEkranlar() {
  // Every screen the program registers, as the program registers them.
  ProgramKurulumu::EkranlariKaydet();

  // The leading :: means the program's registry, not Galeri::Ekranlar(), which is the gallery's
  // own list. Each factory keeps a copy of its name, because it runs after the loop variable is
  // gone. The same name picks the form to make and labels its rights.
  for (const QString& ad : ::Ekranlar::KayitliAdlar())
    Ekle({ad, [ad]() -> QWidget* { return ::Ekranlar::Uret({ad, {}, tumHaklar(ad), nullptr}); }, {}});
}

// Adds the screens that need arguments, a prepared state or a class constructed directly. The
// factories run later, so what they read from durum() is the state at the moment the screen is
// made. A form pictured in more than one state gets a name with a suffix, because Ekle would
// otherwise replace the factory of the entry it already has.
void digerEkranlar() {
  // The travel allowance in its permanent-duty mode, as its menu item opens it.
  Ekle({QStringLiteral("Form_Yolluk (SÜREKLİ GÖREV)"), []() -> QWidget* {
          // The false value asks for this mode. The form is made through the registry under its
          // plain name and only the gallery entry carries the suffix, so paneller() has to use the
          // name with the suffix to reach it.
          return ::Ekranlar::Uret({QStringLiteral("Form_Yolluk"), {{QStringLiteral("GECICI_GOREV_YOLLUGU"), false}},
                                   tumHaklar(QStringLiteral("Form_Yolluk")), nullptr});
        }});
  // The promotion plan of the gallery's teacher, as the personnel entry form opens it.
  Ekle({QStringLiteral("frmTerfiPersonel (AYŞE ÖZTÜRK)"), [] {
          // PerNo picks the person and the name is passed beside it as text, so the two have to
          // belong together: 1 is AYŞE ÖZTÜRK in the rows of subatSonuclari() as well.
          return ::Ekranlar::Uret({QStringLiteral("frmTerfiPersonel"),
                                   {{QStringLiteral("PerNo"), 1}, {QStringLiteral("PerAdiSoyadi"), QStringLiteral("AYŞE ÖZTÜRK")}},
                                   tumHaklar(QStringLiteral("Form_Personel_Giris")), nullptr});
        }});
  // The persons due a seniority promotion, as the personnel entry form hands them over.
  Ekle({QStringLiteral("Form_Otomatik_Kidem_Yili_Liste (2 kişi)"), []() -> QWidget* {
          // Two rows of six cells each, which the screen takes by position. The first has a blank
          // date mask in its fourth cell and a K text, the second a real date and an H text, so
          // both kinds of row are pictured. Each inner QVariantList becomes a single QVariant,
          // which keeps the outer list at two entries.
          const QVariantList satirlar{
              QVariantList{1, QStringLiteral("AYŞE ÖZTÜRK"), QStringLiteral("05.01.2026"), QStringLiteral("__.__.____"),
                           QStringLiteral("K (Kıdem Terfisi)"), 13},
              QVariantList{4, QStringLiteral("İLKNUR DOĞAN O'NEIL"), QStringLiteral("20.12.2025"),
                           QStringLiteral("20.12.2025"), QStringLiteral("H (Derece/Kademe, Kıdem Terfisi)"), 8}};
          return ::Ekranlar::Uret({QStringLiteral("Form_Otomatik_Kidem_Yili_Liste"), {{QStringLiteral("Satirlar"), satirlar}},
                                   tumHaklar(QStringLiteral("Form_Personel_Giris")), nullptr});
        }});
  dizaynEkranlari();
  // The difference run as the menu opens it: in the difference period FARK 1 of January.
  Ekle({QStringLiteral("Form_Fark_Hesabi-FARK_1"), []() -> QWidget* {
          // The current period is kept, 13 is set only while the form is constructed, and the kept
          // value goes back before the screen is returned. Screens made afterwards therefore do
          // not open in the difference period by accident, and what this form reads from the
          // period once it is shown is the usual one again.
          const int ay = durum().AktifAy;
          mvx::test::testDonemi().Ay = 13;
          QWidget* ekran = ::Ekranlar::Uret({QStringLiteral("Form_Fark_Hesabi"), {}, tumHaklar(QStringLiteral("Form_Fark_Hesabi")), nullptr});
          mvx::test::testDonemi().Ay = ay;
          return ekran;
        }});
  // The bulk rename as each of its two menu items opens it.
  for (const char* islem : {"Görev", "Sendika"})
    Ekle({QStringLiteral("frmTopluBilgiDegistirme") + (QString::fromUtf8(islem) == QLatin1String("Sendika") ? QStringLiteral("-Sendika") : QString()),
          [islem]() -> QWidget* {
            // islem points at a string literal, so the copied pointer still holds when the factory
            // runs. One of the two texts has a letter outside ASCII, hence fromUtf8. Görev keeps
            // the plain form name, whose entry Ekle updates if it is already there, while Sendika
            // becomes frmTopluBilgiDegistirme-Sendika and stands beside it.
            return ::Ekranlar::Uret({QStringLiteral("frmTopluBilgiDegistirme"), {{QStringLiteral("IslemKodu"), QString::fromUtf8(islem)}},
                                     tumHaklar(QStringLiteral("frmTopluBilgiDegistirme")), nullptr});
          }});
  // The transfer notice with the teacher loaded, a member of a union of a long name with five
  // children (her row as the gallery keeps it again once read).
  Ekle({QStringLiteral("Form_Per_Nakil_Bildirimi (AYŞE ÖZTÜRK)"), []() -> QWidget* {
          // The person's row is changed, read into the form and changed back, all within this
          // factory, so the long name and the five children show on this screen and the next one
          // made finds the row as before.
          const mvx::db::Database& db = durum().BordroDb;
          const int ay = durum().AktifAy;
          const QString satir = QStringLiteral(
              "UPDATE Personel_Genel SET Per_Sendika_Adi = ?, Per_CocukSayisi_0_6 = ?, Per_CocukSayisi_7_18 = ?, "
              "Per_CocukSayisi = ? WHERE Per_Sira_No = 1 AND Per_Ay = ?");
          // The counts have to agree: 3 children up to six and 2 from seven to eighteen make the
          // total of 5. The same statement puts the row back further down, where 1 and 1 make 2.
          mvx::test::Fikstur(db).execute(satir, {QStringLiteral("BİRLEŞİK KAMU İŞGÖRENLERİ SENDİKASI GENEL MERKEZİ"), 3, 2, 5, ay});
          // Uret returns a plain QWidget and the cast is not checked at run time, so the
          // registered name must go on making a Form_Per_Nakil_Bildirimi.
          auto* f = static_cast<Form_Per_Nakil_Bildirimi*>(::Ekranlar::Uret(
              {QStringLiteral("Form_Per_Nakil_Bildirimi"), {}, tumHaklar(QStringLiteral("Form_Per_Nakil_Bildirimi")), nullptr}));
          // Personel_Getir() is given no argument and goes by the number in this box, so the text
          // has to be set first.
          f->kutu(QStringLiteral("txtPersonelSiraNo"))->setText(QStringLiteral("1"));
          const bool yuklendi = f->Personel_Getir();
          // The row goes back before the result is looked at. With the throw first, a failed load
          // would leave the changed row in the database for the screens after it. These values
          // have to be the ones the fixture gives this person, so a change there is needed here
          // too.
          mvx::test::Fikstur(db).execute(satir, {QStringLiteral("EĞİTİM-BİR-SEN"), 1, 1, 2, ay});
          if (!yuklendi) throw std::runtime_error("the transfer notice did not load the teacher");
          return f;
        }});
  // The screens from here on are mostly constructed directly and not through the registry. The
  // splash gets a callback that does nothing, and the two main windows get a default
  // AnaPencereBaglantilari, so no running program has to stand behind them.
  Ekle({QStringLiteral("frmSplash"), [] { return new frmSplash([](bool) {}); }});
  Ekle({QStringLiteral("frmLogin"), [] { return new frmLogin; }});
  Ekle({QStringLiteral("Form_Kurum_Secim"), [] { return new Form_Kurum_Secim; }});
  Ekle({QStringLiteral("Frm_MenuSecimi"), [] { return new Frm_MenuSecimi; }});
  Ekle({QStringLiteral("anaform"), [] { return new anaform(AnaPencereBaglantilari{}); }});
  Ekle({QStringLiteral("ANA_FORM"), [] { return new ANA_FORM(AnaPencereBaglantilari{}); }});
  Ekle({QStringLiteral("frmGorevDefault"), [] { return new frmGorevDefault(true); }});
  Ekle({QStringLiteral("frmGorevTanimlariSaglikPersoneli"),
        [] { return new frmGorevTanimlariSaglikPersoneli(tumHaklar(QStringLiteral("frmGorevTanimlari"))); }});
  Ekle({QStringLiteral("frm_Tanim_Secimi"), [] { return new frm_Tanim_Secimi(QStringLiteral("BES_Sirketleri")); }});
  // The entry is spelt differently from the class Frm_KlasorSec. A panel for this screen would
  // have to use the entry's spelling.
  Ekle({QStringLiteral("FrmKlasorSec"), [] { return new Frm_KlasorSec; }});
  Ekle({QStringLiteral("Form_Disket_Hazirlama_On_Bilgileri"), [] {
          // The text MAAŞ and the date are fixed and not taken from the period or the clock, so
          // the picture is the same on whatever day it is made. The result of DisketDeseniOku is
          // dereferenced at once, which means that layout 64 has to exist in the database
          // d.SabitDb.
          const Donem& d = durum().donem;
          const Banka::OnBilgiBaglami b{genelmodule::BankaBilgileriniOku(d, 1), d.Ay, d.CalismaYili, d.KurumAdi,
                                        QStringLiteral("MAAŞ"), QDate(2026, 1, 9)};
          return new Form_Disket_Hazirlama_On_Bilgileri(
              Banka::OnBilgileriHazirla(*Banka::DisketDeseniOku(d.SabitDb, 64), b));
        }});
  Ekle({QStringLiteral("Onizleme"), [] { return OnizlemePenceresi::yap(); }});
  Ekle({QStringLiteral("Frm_PageSettings"), [] { return new SayfaAyarlariPenceresi; }});
  // The personnel screens the entry form and the pickers open.
  Ekle({QStringLiteral("frmPersonelSecimi"), [] { return new frmPersonelSecimi(durum().donem, QStringLiteral("*")); }});
  Ekle({QStringLiteral("FrmPersonelAjanda"), [] { return new FrmPersonelAjanda(durum().donem); }});
  Ekle({QStringLiteral("Form_Yakin_Bilgi"),
        [] { return new Form_Yakin_Bilgi(tumHaklar(QStringLiteral("Form_Personel_Giris")), 1, nullptr); }});
  Ekle({QStringLiteral("Form_Personel_Matrahlar"),
        [] { return new Form_Personel_Matrahlar(tumHaklar(QStringLiteral("Form_Personel_Giris")), 1, nullptr); }});
  Ekle({QStringLiteral("frmPersonelKayit"),
        [] { return new frmPersonelKayit(tumHaklar(QStringLiteral("Form_Personel_Giris")), {}); }});
  Ekle({QStringLiteral("Form_Onay"), [] { return new Form_Onay(QStringLiteral("frmKisiselBordro"), true); }});
  // The garnishment entry of a person with files.
  Ekle({QStringLiteral("FrmIcraGirisi (AYŞE ÖZTÜRK)"), [] {
          // The person goes in by number. The name in brackets is only part of the entry's label
          // and is not looked up, so it has to be changed by hand together with the number.
          return ::Ekranlar::Uret({QStringLiteral("FrmIcraGirisi"), {{QStringLiteral("PerNo"), 1}},
                                   tumHaklar(QStringLiteral("Form_Personel_Giris")), nullptr});
        }});
  Ekle({QStringLiteral("Form_Ozel_Kesintiler (AYŞE ÖZTÜRK)"), [] {
          return ::Ekranlar::Uret({QStringLiteral("Form_Ozel_Kesintiler"), {{QStringLiteral("PerNo"), 1}},
                                   tumHaklar(QStringLiteral("Form_Personel_Giris")), nullptr});
        }});
  // The month-to-month comparison of February with January, its persons and reasons shown.
  Ekle({QStringLiteral("frmKrmMaasKarsilastirma-Subat"), [] {
          // The rows and the period have to be in place before the form is constructed, so this
          // call stays ahead of the new. The two institutions are handed over as pairs of number
          // and name and do not come from the rows written here.
          subatSonuclari();
          return new frmKrmMaasKarsilastirma(tumHaklar(QStringLiteral("frmKrmMaasKarsilastirma")),
                                             {{1, QStringLiteral("ATATÜRK ANADOLU LİSESİ")},
                                              {2, QStringLiteral("CUMHURİYET İLKOKULU")}});
        }});
  // The cash voucher's pickers and detail lists.
  Ekle({QStringLiteral("frmGenelNakitFisiSecim"), [] { return new frmGenelNakitFisiSecim(0, durum().donem, true); }});
  Ekle({QStringLiteral("frmGenelNakitFisiSecim (Standart)"),
        [] { return new frmGenelNakitFisiSecim(1, durum().donem, true); }});
  Ekle({QStringLiteral("frmGenelNakitFisiYukle"), [] { return new frmGenelNakitFisiYukle(1, 1, 10, durum().donem, true); }});
  // Builds the voucher's detail dialog for either list: the pension companies when bes is true,
  // the unions when it is false. Both cases show the same two lines and differ in the names, in
  // the list of the voucher that is written and in the dialog class.
  const auto detayListesi = [](bool bes) -> QWidget* {
    // Made on the heap, since the dialog is given one of the voucher's lists and is shown only
    // after this lambda has returned.
    auto* fis = new GenelNakitFisi(0);
    NakitFisi::DetaySatiri a, b;
    a.hesapKodu = QStringLiteral("333");
    a.fonksiyonel = {QStringLiteral("09"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("00")};
    a.finansKodu = QStringLiteral("1");
    a.ekonomik = {QStringLiteral("03"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")};
    a.alacak = Para::fromDoubleBankers(1234.5);
    a.ad = bes ? QStringLiteral("ÖRNEK EMEKLİLİK A.Ş.") : QStringLiteral("EĞİTİM-SEN");
    // The second line takes over the account and the codes and changes just the amount and the
    // name. Together the lines come to 1234.50 + 87.25 = 1321.75.
    b = a;
    b.alacak = Para::fromDoubleBankers(87.25);
    b.ad = bes ? QStringLiteral("GÜNEŞ HAYAT VE EMEKLİLİK A.Ş.") : QStringLiteral("TÜRK EĞİTİM-SEN");
    QDialog* d;
    if (bes) {
      fis->listeYaz(fis->besler(), {a, b});
      d = new frmGenelNakitFisiBes(fis->besler(), nullptr);
    } else {
      fis->listeYaz(fis->sendikalar(), {a, b});
      d = new frmGenelNakitFisiSendika(fis->sendikalar(), durum().ProgramYolu, nullptr);
    }
    // Ties the life of the voucher to that of the dialog. QObject emits destroyed from its own
    // destructor, after the destructor of the dialog class has run, so the dialog can still use
    // the voucher while it is being taken down. The gallery deletes the dialog and need not know
    // of the voucher.
    QObject::connect(d, &QObject::destroyed, [fis] { delete fis; });
    return d;
  };
  // Captured by value: detayListesi is a local of digerEkranlar() and is gone by the time the
  // factory runs.
  Ekle({QStringLiteral("frmGenelNakitFisiSendika"), [detayListesi] { return detayListesi(false); }});
  Ekle({QStringLiteral("frmGenelNakitFisiBes"), [detayListesi] { return detayListesi(true); }});
  // The standard dialogs, as the message and file services build them.
  Ekle({QStringLiteral("MesajKutusu"), [] {
          // The box is built and returned, and no answer is waited for here, so the gallery can
          // show, picture and delete it like the other screens.
          return mvx::ui::makeMessageBox({QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"),
                                          QStringLiteral("Değişen Bilgiler Var !"), mvx::ui::Icon::Warning,
                                          mvx::ui::Buttons::YesNoCancel, mvx::ui::Answer::Cancel},
                                         nullptr);
        }});
  // A mark left on another computer, and one unreadable, as the institution cancellation offers
  // them to be taken over; the start's word on a restore it may not complete.
  Ekle({QStringLiteral("KilitDevralmaSorusu"), [] {
          // pc2 is the readable mark, with its process, computer, note and time. For bos only var
          // and the time are set; okunabildi keeps its default, which makes it the unreadable one.
          // The times are fixed so that the text in the picture does not change from day to day.
          KlasorKilidi::Sahip pc2;
          pc2.var = pc2.okunabildi = true;
          pc2.pid = 4242;
          pc2.bilgisayar = QStringLiteral("PC2");
          pc2.not_ = {QStringLiteral("MEMUR2"), QStringLiteral("3"), QStringLiteral("ÜÇÜNCÜ OKUL")};
          pc2.zaman = QDateTime(QDate(2026, 12, 16), QTime(16, 42));
          KlasorKilidi::Sahip bos;
          bos.var = true;
          bos.zaman = QDateTime(QDate(2026, 12, 17), QTime(8, 5));
          const QString klasor = QStringLiteral("/srv/mavrolix/Oturumlar/");
          // The three lists run in parallel: the owner, its lock file and its text stand at the
          // same index, pc2 first and bos second. An entry added to one list has to be added to
          // the other two at the same place.
          return mvx::ui::makeMessageBox(
              {KlasorKilidi::DevralmaSorusu(QStringLiteral("Kurum iptali"), {pc2, bos},
                                            {klasor + QStringLiteral("5f1c0d2a.lock"), klasor + QStringLiteral("9b2e41aa.lock")},
                                            {pc2.metin(QStringLiteral("3 - ÜÇÜNCÜ OKUL")), bos.metin()}),
               QStringLiteral("UYARI"), mvx::ui::Icon::Warning, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
              nullptr);
        }});
  Ekle({QStringLiteral("BaskaKurumunYedegiSorusu"), [] {
          // The description is filled in by hand, so no backup has to lie on the disk to show the
          // question. The institution number 3 also stands inside the finished text passed below,
          // which does not follow the kurum field.
          Yedek::Aciklama a;
          a.kurum = 3;
          a.yil = 2026;
          a.tarih = QDateTime(QDate(2026, 3, 16), QTime(9, 12));
          return mvx::ui::makeMessageBox(
              {Yedek::BaskaKurumunYedegiSorusu(QStringLiteral("ŞEHİT MUZAFFER KARAOSMANOĞLU SPOR LİSESİ (şimdi 2 numarada)"), a,
                                               QStringLiteral("ATATÜRK ANADOLU LİSESİ (3) kurumunun"), 2026),
               QStringLiteral("Uyarı"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
              nullptr);
        }});
  Ekle({QStringLiteral("YarimKalanAcmaMesaji"), [] {
          // The account of the journal is typed out here, paths included, and does not follow a
          // change in the program's own wording. Only kBaskaAcmaSuruyor comes from the program. No
          // journal is read and nothing is restored to show this box.
          return mvx::ui::makeMessageBox(
              {QStringLiteral("Yarıda kalan yedek açma işlemi tamamlanamadı:\nVeritabanları yarı yarıya geri yüklenmiş "
                              "durumda: bir yedek açma işlemi tamamlanmamış ve bu program onu tamamlayamıyor.\nYedek "
                              "açma günlüğü: /srv/mavrolix/TEMPYED/YDKJRN/YEDEK_ACMA.JRN\nGünlükteki dosyalar:\n  "
                              "/srv/mavrolix/1/2026/BORDRO.MDB: yedekteki hâline getirildi\n  /srv/mavrolix/SABIT.MDB: "
                              "eski hâlinde\n\n") +
                   Yedek::kBaskaAcmaSuruyor + QStringLiteral("\nYedeği açan: AYSE (bilgisayar PC1, 17.12.2026 08:05 tarihinden beri)"),
               QStringLiteral("Mavrolix"), mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
              nullptr);
        }});
  Ekle({QStringLiteral("MetinGirisi"), [] {
          return mvx::ui::makeInputDialog({QStringLiteral("Yeni Kullanıcı Adı:"), QStringLiteral("Kullanıcı Hakları"), {}},
                                          nullptr);
        }});
  Ekle({QStringLiteral("DosyaSecimi"), [] {
          // The folder is asked for when the factory runs, so the dialog opens on the one that
          // belongs to the state the gallery has at that moment.
          return mvx::ui::makeFileDialog({mvx::ui::FileDialogKind::Save, QStringLiteral("Rapor Kayıt"), genelmodule::KayitKlasoru(),
                                          QStringLiteral("BankaListesi"), QStringLiteral("Pdf (*.pdf)|*.pdf"), 1, {}});
        }});
  Ekle({QStringLiteral("MetinKutusuMenusu"), [] {
          // The menu's commands work on the line edit, so kutu has to live as long as the menu
          // although it is not shown itself. The gallery deletes the menu, and its destroyed
          // signal then sends kutu away too. deleteLater puts that off until the event loop runs
          // again, when the menu's destructor has finished.
          auto* kutu = new QLineEdit(QStringLiteral("1.234,56"));
          QMenu* menu = kutu->createStandardContextMenu();
          menu->setObjectName(QStringLiteral("MetinKutusuMenusu"));
          QObject::connect(menu, &QObject::destroyed, kutu, &QObject::deleteLater);
          return menu;
        }});
  // The one-by-one SGK web entry with two persons, on a test browser (no network in the gallery).
  Ekle({QStringLiteral("Frm_IseGirisCikisTekTek (personelli)"), []() -> QWidget* {
          TekTekGirdisi g;
          g.ay = 2;
          g.yil = 2026;
          g.isKolu = QStringLiteral("85-Eğitim");
          for (const auto& [no, tc, ad, soyad] : {std::tuple{"1", "12345678901", "AYŞE", "ÖZTÜRK"},
                                                  std::tuple{"2", "23456789012", "ÖMER", "ÇAĞLAR"}}) {
            // The cells of a row are known by position, so the list is made at its full length of
            // 24 first and the cells not set below stay empty strings. Assigning by index to a
            // shorter list would go out of range. The numbers are plain ASCII; the names go
            // through fromUtf8 for their Turkish letters.
            QStringList satir(24);
            satir[0] = QStringLiteral("1");
            satir[1] = QString::fromLatin1(no);
            satir[2] = QString::fromLatin1(tc);
            satir[3] = QString::fromUtf8(ad);
            satir[4] = QString::fromUtf8(soyad);
            satir[5] = QStringLiteral("03.02.2026");
            satir[9] = QStringLiteral("2320.01");
            satir[20] = QStringLiteral("01");
            satir[21] = QStringLiteral("TC-TÜRKİYE");
            g.satirlar.append(satir);
          }
          TekTekAyarlari ayarlar;
          ayarlar.sunucu = QString::fromLatin1(Bildirge::SgkWeb::kVarsayilanSunucu);
          // Ignores both arguments and hands out a new FakeBrowser. The settings are captured by
          // value because the form may call this after the surrounding factory has returned. The
          // page is set at the session address worked out from the same sunucu the form is given,
          // so browser and form agree on where it is.
          const TarayiciUretici uretici = [ayarlar](QWidget*, mvx::web::Browser*) -> std::unique_ptr<mvx::web::Browser> {
            auto b = std::make_unique<mvx::web::FakeBrowser>();
            b->setPage(Bildirge::SgkWeb::SayfaAdresleri(QUrl(ayarlar.sunucu)).oturum, {});
            return b;
          };
          return new Frm_IseGirisCikisTekTek(g, tumHaklar(Frm_IseGirisCikisTekTek::kFormAdi), uretici, ayarlar);
        }});
}

// A panel opened by a menu command of the screen.
Panel Menu(const QString& panelAdi, const QString& eylemAdi) {
  // The counterpart of Dugme for a QAction, which is not a widget and which Dugme does not find.
  // The action is looked up by object name when the panel is opened, not when the list is filled,
  // so a misspelt name shows up as this exception at that moment and not as a picture without its
  // panel.
  return {panelAdi, [eylemAdi](QWidget& ekran) {
            auto* eylem = ekran.findChild<QAction*>(eylemAdi);
            if (!eylem) throw std::runtime_error("menü komutu yok: " + eylemAdi.toStdString());
            eylem->trigger();
          }};
}

// Attaches panels to entries by exact name. A name not added before does not fail here: PanelEkle
// makes a new entry for it that has no factory. Names with a suffix must therefore be spelt as in
// digerEkranlar(). Many lambdas cast the screen to its class without a check, which holds only
// while the entry makes that class.
void paneller() {
  // The permanent-duty rates frame.
  PanelEkle(QStringLiteral("Form_Yolluk (SÜREKLİ GÖREV)"),
            Dugme(QStringLiteral("Hesaplama Oranları"), QStringLiteral("cmdOranlar")));
  // The severance screen's voucher frame with its lines.
  PanelEkle(QStringLiteral("Frm_4CTazminatHesaplama"), {QStringLiteral("Nakit Fişi"), [](QWidget& ekran) {
              mvx::ui::showPanel(static_cast<Frm_4CTazminatHesaplama&>(ekran).nakitPaneli(), nullptr);
            }});
  // The overtime screen's and the education allowance screen's "Listeler" and "Nakit Fişi" frames.
  PanelEkle(QStringLiteral("Frm_4CFazlaMesaiHesaplama"),
            Dugme(QStringLiteral("Fazla Mesai Listeleri"), QStringLiteral("CMD_LISTELER")));
  // The handler is called as a member function, so a rename is caught by the compiler, while a
  // button misnamed in Dugme is noticed only when the panel is opened.
  PanelEkle(QStringLiteral("Frm_4CFazlaMesaiHesaplama"), {QStringLiteral("Nakit Fişi"), [](QWidget& ekran) {
              static_cast<Frm_4CFazlaMesaiHesaplama&>(ekran).cmdNakit_Click();
            }});
  PanelEkle(QStringLiteral("Frm_SGK_OdenekIslemleri"), Dugme(QStringLiteral("Listeler"), QStringLiteral("CMD_LISTELER")));
  PanelEkle(QStringLiteral("Frm_SGK_OdenekIslemleri"), {QStringLiteral("Nakit Fişi"), [](QWidget& ekran) {
              static_cast<Frm_SGK_OdenekIslemleri&>(ekran).cmdNakit_Click();
            }});
  // The promotion screen's detail panel and allowance detail.
  PanelEkle(QStringLiteral("frmTerfi"), {QStringLiteral("Terfi Detayı"), [](QWidget& ekran) {
              mvx::ui::showPanel(static_cast<frmTerfi&>(ekran).detayPaneli(), nullptr);
            }});
  PanelEkle(QStringLiteral("frmTerfi"), {QStringLiteral("Tazminat Detayı"), [](QWidget& ekran) {
              auto& f = static_cast<frmTerfi&>(ekran);
              // The cell is made active first, because TazminatDetayiniGoster() takes no argument
              // that says whose detail is wanted.
              f.sonuclar()->gelirler()->setActiveCell(1, TerfiSonucIzgaralari::gTazminat);
              f.sonuclar()->TazminatDetayiniGoster();
            }});
  // The extra-lesson screens' panels.
  PanelEkle(QStringLiteral("Frm_EkdersGirisi"), Dugme(QStringLiteral("EK DERS LİSTELERİ"), QStringLiteral("CMD_LISTELER")));
  PanelEkle(QStringLiteral("Frm_EkdersGirisi"),
            Dugme(QStringLiteral("GÜN BAZINDA EK DERS SAATLERİ"), QStringLiteral("CMD_EKDERS_DETAY_GOSTER")));
  PanelEkle(QStringLiteral("Frm_Ekders_Tanimlari"),
            Dugme(QStringLiteral("YENİ EK DERS EKLEME"), QStringLiteral("CMD_YENI_EKDERS_BILGISI")));
  PanelEkle(QStringLiteral("Frm_Ekders_Tanimlari"),
            Dugme(QStringLiteral("STANDART EK DERS TANIMLARI YÜKLEME"), QStringLiteral("CMD_VARSAYILANLAR")));
  PanelEkle(QStringLiteral("Frm_Excel_Ekders_Aktarimi"),
            Dugme(QStringLiteral("EXCEL DOSYASI KOLON NUMARALARI"), QStringLiteral("CMD_KOLON_AYARLARI")));
  PanelEkle(QStringLiteral("frm_EkdersOzelAktarim"), Dugme(QStringLiteral("UYARI"), QStringLiteral("Cmd_Hesap")));
  // The check frames of the cancellation and the move, with the first person ticked and another
  // institution chosen.
  PanelEkle(QStringLiteral("Frm_Per_Kayit_Iptal"), {QStringLiteral("UYARI"), [](QWidget& ekran) {
              auto& f = static_cast<Frm_Per_Kayit_Iptal&>(ekran);
              // The tick is the text 1 in column 3 of row 1. It has to be there before the handler
              // is called, since the handler is not told which person is meant.
              f.personel().setText(1, 3, QStringLiteral("1"));
              f.cmdHesapSil_Click();
            }});
  PanelEkle(QStringLiteral("Form_Per_Nakil_Bildirimi"), Dugme(QStringLiteral("Personelin Diğer Bilgileri"), QStringLiteral("Command1")));
  PanelEkle(QStringLiteral("Form_Per_Nakil_Bildirimi"), Dugme(QStringLiteral("Nakil Bildirimi Dip Notu"), QStringLiteral("cmdDipNot")));
  // Dugme looks for a QAbstractButton, the common base of push buttons, check boxes and radio
  // buttons, so a control of one of these kinds will do here.
  PanelEkle(QStringLiteral("Form_Per_Nakil_Bildirimi"), Dugme(QStringLiteral("Kurum Seçimi"), QStringLiteral("chkKurumSec")));
  PanelEkle(QStringLiteral("Form_Per_Nakil_Bildirimi"), {QStringLiteral("Personelin Diğer Kuruma Aktarılma İşlemi"), [](QWidget& ekran) {
              // Follows the order in which a user fills the form: person number, load, transfer
              // box, target institution, print command. The load comes before the command so that
              // there is a person on the form to be moved. This panel belongs to the plain entry,
              // not to the one with the teacher already loaded.
              auto& f = static_cast<Form_Per_Nakil_Bildirimi&>(ekran);
              f.kutu(QStringLiteral("txtPersonelSiraNo"))->setText(QStringLiteral("1"));
              f.Personel_Getir();
              f.findChild<QCheckBox*>(QStringLiteral("chkYeniKurumaAktar"))->setChecked(true);
              f.kutu(QStringLiteral("txtKurumNo"))->setText(QStringLiteral("2"));
              f.CMD_YAZDIR_Click();
            }});
  PanelEkle(QStringLiteral("frmKrmPersonelAktarimi"), {QStringLiteral("UYARI"), [](QWidget& ekran) {
              auto& f = static_cast<frmKrmPersonelAktarimi&>(ekran);
              // Indexes count from 0, so 1 is the second institution in the box. It is chosen
              // before the handler runs, which takes no target as an argument.
              f.hedefKutusu()->setCurrentIndex(1);
              f.Cmd_Hesap_Click();
            }});
  // The notice screen's workplace frame.
  PanelEkle(QStringLiteral("Frm_IseGirisCikisXML"),
            Dugme(QStringLiteral("İşyeri SGK Bilgileri"), QStringLiteral("CMD_ISYERI_SGK_BILGILERI")));
  // The buttons of this screen go through Dugme; the two commands further down are QActions and
  // need Menu. PanelEkle appends without looking for repeats, so the panels keep the order of
  // these lines and a line written twice would give its panel twice.
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Emekli Kesinti Oranları"), QStringLiteral("cmdEmekliKesintiOranlari")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Diğer"), QStringLiteral("cmdDigerKatsayilar")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Kefalet Matrahı Hesabı"), QStringLiteral("cmdKefalet")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("SGK Oranları"), QStringLiteral("cmdSgkOranlari")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Önemli Açıklama"), QStringLiteral("cmdOnemliAciklama")));
  PanelEkle(QStringLiteral("Form_Sabit"), Menu(QStringLiteral("Hangi Aylar"), QStringLiteral("Mnu_DigerAylara")));
  PanelEkle(QStringLiteral("Form_Sabit"), Menu(QStringLiteral("Diğer Kurumlara"), QStringLiteral("Mnu_DigerKurumlara")));
  PanelEkle(QStringLiteral("Frm_SabitBilgilerSGK"), Dugme(QStringLiteral("Diğer Aylara"), QStringLiteral("CMD_SABIT_AKTAR_AY")));
  PanelEkle(QStringLiteral("Frm_SabitBilgilerSGK"), Dugme(QStringLiteral("Diğer Kurumlara"), QStringLiteral("CMD_SABIT_AKTAR_KURUM")));
  PanelEkle(QStringLiteral("frmMaasKatsayilari"), Dugme(QStringLiteral("Kefalet"), QStringLiteral("Cmd_Kefalet_Tipi")));
  PanelEkle(QStringLiteral("Form_Kullanici"), Dugme(QStringLiteral("Şifre Değiştir"), QStringLiteral("cmdSifreDegistir")));
  PanelEkle(QStringLiteral("frmBankaSubeleri"), Dugme(QStringLiteral("Banka Seçimi"), QStringLiteral("cmdBankaAdiSec")));
  // Command1 is an object name on several forms. findChild searches only below the screen the
  // panel is opened on, so the same name on another form is not picked up.
  PanelEkle(QStringLiteral("frmKrmBankaListesi"), Dugme(QStringLiteral("Banka Seçimi"), QStringLiteral("Command1")));
  PanelEkle(QStringLiteral("frmBankaSubeleri"), Dugme(QStringLiteral("Banka Şubeleri"), QStringLiteral("Cmd_load_banka")));
  PanelEkle(QStringLiteral("frmKurumBankalari"), Dugme(QStringLiteral("Kurumun Bankaları"), QStringLiteral("cmdGenelBankalar")));
  PanelEkle(QStringLiteral("frmKurumBankalari"),
            Dugme(QStringLiteral("Kurumun Banka Şubeleri"), QStringLiteral("Cmd_load_banka")));
  PanelEkle(QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama"), Dugme(QStringLiteral("Banka Seç"), QStringLiteral("cmdBankaSecimi")));
  // The layout of the gallery's bank 64, record by record.
  PanelEkle(QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama"), {QStringLiteral("İş Bankası"), [](QWidget& ekran) {
              auto& f = static_cast<Form_Disket_Kayit_Deseni_Hazirlama&>(ekran);
              // Shows the bank list, then looks for the row whose first column reads 64 and emits
              // the grid's double-click signal for it, as if the user had picked it. Rows count
              // from 1 up to and including maxRows(). Mind the order of the arguments: text()
              // takes the row first, the signal the column first, so (2, r) is column 2 of row r.
              // Where no row matches, no signal is sent.
              f.BankaSecimiGoster();
              const auto& s = f.bankaPaneli().grid().sheet();
              for (int r = 1; r <= s.maxRows(); ++r)
                if (s.text(r, 1) == u"64") emit f.bankaPaneli().grid().cellDoubleClicked(2, r);
            }});
  // Gives the panels İş Bankası 0 and İş Bankası 3, numbered by tab index. They only turn to the
  // tab and choose no bank themselves; in the screen's list they stand after the panel above,
  // which does.
  for (int sekme : {0, 3})
    PanelEkle(QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama"),
              {QStringLiteral("İş Bankası %1").arg(sekme), [sekme](QWidget& ekran) {
                 static_cast<Form_Disket_Kayit_Deseni_Hazirlama&>(ekran).sekmeler().setCurrentIndex(sekme);
               }});
  PanelEkle(QStringLiteral("frmSGKAylikPrimXmlHazirlama"), Dugme(QStringLiteral("Kurum Seçimi"), QStringLiteral("CMD_KURUM_SECIMI")));
  PanelEkle(QStringLiteral("frmSGKAylikPrimXmlHazirlama"), Dugme(QStringLiteral("E-Bildirge"), QStringLiteral("CMD_SGK")));
  PanelEkle(QStringLiteral("frmSGKAylikPrimXmlHazirlama"), {QStringLiteral("E-Beyanname"), [](QWidget& ekran) {
              // The E-Bildirge panel above presses the same CMD_SGK. Here OPT_EBEYANNAME is
              // clicked before it, which is the only difference between the two, so the order of
              // the clicks matters.
              mvx::ui::test::FormDriver d(&ekran, false);
              d.click(QStringLiteral("OPT_EBEYANNAME"));
              d.click(QStringLiteral("CMD_SGK"));
            }});
  PanelEkle(QStringLiteral("Frm_EBeyanname_Bordro_3308"), {QStringLiteral("Detay"), [](QWidget& ekran) {
              // CHK_BORDRO comes first so that CMD_GOSTER is pressed with the choice already made.
              mvx::ui::test::FormDriver d(&ekran, false);
              d.click(QStringLiteral("CHK_BORDRO"));
              d.click(QStringLiteral("CMD_GOSTER"));
            }});
  PanelEkle(QStringLiteral("Form_Personel_Giris"), Dugme(QStringLiteral("Ad Soyad Değiştir"), QStringLiteral("Cmd_Ad_Soy_Degistir")));
  PanelEkle(QStringLiteral("Frm_IcraDairesi_Tanimlama"),
            Dugme(QStringLiteral("İcra Dairesi Adı Değiştirme"), QStringLiteral("CMD_KOD_DEGISTIR")));
  PanelEkle(QStringLiteral("frmSendikaBilgileriTanimlama"), Dugme(QStringLiteral("Sendika Bilgileri"), QStringLiteral("Cmd_load_sendika")));
  PanelEkle(QStringLiteral("frmPersonelKayit"), Dugme(QStringLiteral("Personel Arama"), QStringLiteral("CMD_PERSONELARAMA")));
  PanelEkle(QStringLiteral("Frm_PersonelBilgileriSGK"),
            Dugme(QStringLiteral("Personel Arama"), QStringLiteral("CMD_PERSONELARAMA")));
  PanelEkle(QStringLiteral("Frm_PersonelBilgileriSGK"), Dugme(QStringLiteral("Yeni Kayıt"), QStringLiteral("CMD_YENI_KAYIT")));
  // Object names such as Command3 say nothing of what they open. The first argument is the
  // gallery's own title for the panel and is not compared with the caption of the button.
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("Diğer Bilgiler"), QStringLiteral("Command3")));
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("Süreler"), QStringLiteral("Command12")));
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("İmzalar"), QStringLiteral("Command4")));
  PanelEkle(QStringLiteral("Frm_Harcama_Talimati"), Dugme(QStringLiteral("Personel Seçimi"), QStringLiteral("CMD_PERSONEL")));
  PanelEkle(QStringLiteral("Frm_Harcama_Talimati"), Dugme(QStringLiteral("Belge Bilgileri"), QStringLiteral("CMD_BELGE_BILGILERI")));
  PanelEkle(QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti"),
            Dugme(QStringLiteral("Serbest Tahakkuk Evrakı"), QStringLiteral("Cmd_Diger_Tahakkuk")));
  PanelEkle(QStringLiteral("Form_Maas_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("Form_Maas_Hesabi"), Dugme(QStringLiteral("Gelir Vergisi Açıklaması"), QStringLiteral("cmd_Vergi")));
  PanelEkle(QStringLiteral("Form_Kistel_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("Form_Fark_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmKrmNormalMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmFarkMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmFarkMaas"), Dugme(QStringLiteral("Fark Maaş Katsayıları"), QStringLiteral("cmdKatsayilar")));
  PanelEkle(QStringLiteral("frmKrmFarkMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  // The same title as on frmFarkMaas, but the button has another object name on this form,
  // Command3 where that one has cmdKatsayilar. A line copied from form to form with its button
  // name would end in the exception thrown by Dugme.
  PanelEkle(QStringLiteral("frmKrmFarkMaas"), Dugme(QStringLiteral("Fark Maaş Katsayıları"), QStringLiteral("Command3")));
  PanelEkle(QStringLiteral("frmGenelNakitFisi"), Dugme(QStringLiteral("Hesaplama Sonuçları"), QStringLiteral("cmdDetay")));
  PanelEkle(QStringLiteral("frmGenelNakitFisi"), Dugme(QStringLiteral("Tetkik Eden"), QStringLiteral("cmdTetkikEden")));
  PanelEkle(QStringLiteral("frmGenelNakitFisi"), Dugme(QStringLiteral("Onay Seçimi"), QStringLiteral("cmdOnay")));
  // The button cmdDetay stands behind Hesaplama Sonuçları on frmGenelNakitFisi; on this form its
  // panel has a title of its own.
  PanelEkle(QStringLiteral("frmKrmGenelNakitFisi"), Dugme(QStringLiteral("Kalem Bilgileri"), QStringLiteral("cmdDetay")));
  PanelEkle(QStringLiteral("frmKrmGenelNakitFisi"), Dugme(QStringLiteral("Tetkik Eden"), QStringLiteral("cmdTetkikEden")));
  // The results screen: its detail panels, its views and the language levels of the personnel view.
  const QString sonuc = QStringLiteral("Form_Per_Maas_Ayrinti");
  PanelEkle(sonuc, Dugme(QStringLiteral("Yabancı Dil Tazminat Detayı"), QStringLiteral("Cmd_Yab")));
  PanelEkle(sonuc, Dugme(QStringLiteral("İcra Detay"), QStringLiteral("Cmd_Icra")));
  PanelEkle(sonuc, Dugme(QStringLiteral("Diğer Kesinti Detay"), QStringLiteral("Cmd_Diger_Kes")));
  using Gorunum = Form_Per_Maas_Ayrinti::Gorunum;
  // Only the first element spells out std::pair. The element type of the list is deduced from it,
  // and the braced ones after it are converted to that type.
  for (const auto& [ad, gorunum] : {std::pair{"Gelirler", Gorunum::Gelirler}, {"Kesintiler", Gorunum::Kesintiler},
                                    {"Memur Bilgileri", Gorunum::MemurBilgileri}})
    PanelEkle(sonuc, {QString::fromUtf8(ad), [g = gorunum](QWidget& ekran) {
                        // g holds the view of this pass of the loop by value, since the panel is
                        // opened after the loop has ended.
                        static_cast<Form_Per_Maas_Ayrinti&>(ekran).GorunumSec(g);
                      }});
  PanelEkle(sonuc, {QStringLiteral("Yabancı Dil Tazminat Düzeyleri"), [](QWidget& ekran) {
                      // The view is switched before the click because the language levels belong
                      // to the personnel view. The control is looked up as a plain QWidget and
                      // clicked with the mouse, which also works for one that is no
                      // QAbstractButton, where Dugme would throw.
                      static_cast<Form_Per_Maas_Ayrinti&>(ekran).GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
                      mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Cmd_Yabanci_Dil")));
                    }});
  // The numbers go to SekmeSec as they are and give the panels Sekme 1, Sekme 3 and Sekme 10.
  for (int sekme : {1, 3, 10})
    PanelEkle(QStringLiteral("ANA_FORM"), {QStringLiteral("Sekme %1").arg(sekme), [sekme](QWidget& ekran) {
                                             static_cast<ANA_FORM&>(ekran).SekmeSec(sekme);
                                           }});
  PanelEkle(QStringLiteral("anaform"), {QStringLiteral("Başlık açık"), [](QWidget& ekran) {
                                          // Both steps refer to number 3, so picturing another
                                          // heading means changing the argument and the label's
                                          // object name together.
                                          static_cast<anaform&>(ekran).renkbelirle(3);
                                          mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Label1_3")));
                                        }});
  // Attached to the entry with the two persons, so the check has rows to work on and the test
  // browser behind it.
  PanelEkle(QStringLiteral("Frm_IseGirisCikisTekTek (personelli)"), {QStringLiteral("Kontrol İşlemi"), [](QWidget& ekran) {
              static_cast<Frm_IseGirisCikisTekTek&>(ekran).CMD_KONTROL_Click();
            }});
  PanelEkle(QStringLiteral("frmKrmAySonuIslemi"), Dugme(QStringLiteral("UYARI"), QStringLiteral("Cmd_Hesap")));
  PanelEkle(QStringLiteral("frmKrmYilSonuIslemi"), {QStringLiteral("UYARI"), [](QWidget& ekran) {
              // The period is 12 only while the handler runs, and a dialog it opens modally is
              // pictured within that time. The kept value goes back afterwards, so the panels and
              // screens that follow do not open in December.
              const int ay = durum().AktifAy;
              mvx::test::testDonemi().Ay = 12;  // the year-end is confirmed in December
              static_cast<frmKrmYilSonuIslemi&>(ekran).Cmd_Hesap_Click();
              mvx::test::testDonemi().Ay = ay;
            }});
  // The working and medium panels of the backup and restore forms.
  for (const char* form : {"Frm_YedekAlma", "Frm_YedekAcma"}) {
    // Puts the form in its working state without starting a backup or a restore. The cast goes to
    // YedekFormu, the base the two forms have in common, so the same lambda serves both names of
    // the loop.
    PanelEkle(QString::fromLatin1(form), {QStringLiteral("Çalışma"), [](QWidget& ekran) {
                static_cast<YedekEkrani::YedekFormu&>(ekran).EnableControls(false);
              }});
    PanelEkle(QString::fromLatin1(form), {QStringLiteral("Disket"), [](QWidget& ekran) {
                auto& f = static_cast<YedekEkrani::YedekFormu&>(ekran);
                // Enabled before it is shown, because Qt draws the contents of a disabled frame
                // greyed out.
                f.disketCercevesi()->setEnabled(true);
                mvx::ui::showPanel(f.disketCercevesi(), &f);
              }});
  }
  // The import screen's apply panel.
  PanelEkle(QStringLiteral("frmNuvexInternetBilgiAl"),
            Dugme(QStringLiteral("Kontrol Edilen Bilgilerin Sisteme Aktarılması"), QStringLiteral("cmdAktar")));
  // The extra-lesson import screen's matching frame.
  PanelEkle(QStringLiteral("frmwebBordroEkDersImport"),
            Dugme(QStringLiteral("EK DERS KODLARI EŞLEŞTİRME"), QStringLiteral("CMD_KOD_ESLESTIR")));
  // The bulk mail window after a send: a row being sent, one failed, one sent, and the reasons.
  PanelEkle(QStringLiteral("Frm_TopluEMail"), {QStringLiteral("Gönderim"), [](QWidget& ekran) {
                                                 // No send is started. The rows, their marks, the
                                                 // counters, the progress bar and the report lines
                                                 // are written straight into the window, one after
                                                 // the other, to give the picture of a finished send.
                                                 auto& f = static_cast<Frm_TopluEMail&>(ekran);
                                                 const QString yol = durum().ProgramYolu + QStringLiteral("/TEMP/");
                                                 f.SatirEkle(QStringLiteral("ATATÜRK ANADOLU LİSESİ"), QStringLiteral("ataturk@meb.k12.tr"),
                                                             yol + QStringLiteral("Bordro1.PDF"), QStringLiteral("Maaş Bordrosu"));
                                                 f.SatirEkle(QStringLiteral("CUMHURİYET İLKOKULU"), QStringLiteral("cumhuriyet@meb.k12.tr"),
                                                             yol + QStringLiteral("Bordro2.PDF"), QStringLiteral("Maaş Bordrosu"));
                                                 f.SatirEkle(QStringLiteral("ŞEHİT ÖĞRETMEN ÜMİT ÇAĞLAR ORTAOKULU"), QStringLiteral("umit@meb.k12.tr"),
                                                             yol + QStringLiteral("Bordro4.PDF"), QStringLiteral("Maaş Bordrosu"));
                                                 // Rows 1, 2 and 3 get the values 3, 2 and 1, so each
                                                 // shows a different state. The loop bound is the
                                                 // number of rows added above and grows with them.
                                                 for (int r = 1; r <= 3; ++r) f.vaSpread1().setText(r, Frm_TopluEMail::kResim, QString::number(4 - r));
                                                 f.Frm_Aciklama->show();
                                                 f.Label2->setText(QStringLiteral("1"));
                                                 // The text repeats the number of rows added above
                                                 // and has to be changed with it.
                                                 f.Label3->setText(QStringLiteral("3"));
                                                 f.ProgressBar1->setValue(100);
                                                 f.Lst_Status->addItem(QStringLiteral("Gönderme Tamamlandı..."));
                                                 f.Lst_Status->addItem(QStringLiteral("E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:\nEksik veya Geçersiz E-mail Adresi"));
                                               }});
  // The address list of the bank branches and of the school codes, as their menu items open it.
  for (const auto& [tur, ad] : {std::pair{1, "Banka"}, {2, "MebKodu"}})
    Ekle({QStringLiteral("frmKrmTopluEmailGirisi-") + QString::fromLatin1(ad), [tur]() -> QWidget* {
            // These two are whole screens, not panels. tur goes to the form as bytIslemTipi: 1
            // makes the entry frmKrmTopluEmailGirisi-Banka and 2 the entry
            // frmKrmTopluEmailGirisi-MebKodu. Both factories make the same registered form and use
            // the rights of its plain name.
            return ::Ekranlar::Uret({QStringLiteral("frmKrmTopluEmailGirisi"), {{QStringLiteral("bytIslemTipi"), tur}},
                                     tumHaklar(QStringLiteral("frmKrmTopluEmailGirisi")), nullptr});
          }});
  // The bank branch mailer with its branches shown over the institutions.
  PanelEkle(QStringLiteral("frmKrmBankaEmail"), {QStringLiteral("Banka Seçimi"), [](QWidget& ekran) {
                                                   mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Command1")));
                                                 }});
  // The İş Bankası mailer with its bank mail frame and with its branches.
  PanelEkle(QStringLiteral("frmKrmIsBankasiEmail"), {QStringLiteral("Banka Bilgileri"), [](QWidget& ekran) {
                                                       // Yazdir and Command1 open different frames of the
                                                       // same form, hence two panels on one entry.
                                                       mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Yazdir")));
                                                     }});
  PanelEkle(QStringLiteral("frmKrmIsBankasiEmail"), {QStringLiteral("Banka Seçimi"), [](QWidget& ekran) {
                                                       mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Command1")));
                                                     }});
}

// The screens of a new officer's first month, from the login to the lists, with their panels.
void ilkGunEkranlari() {
  // These are the names of gallery entries, not of classes, and each must be in the list when this
  // runs. Adding a screen to the set takes only its name here; the factory and the panels come
  // with the copy made below.
  const char* const adlar[] = {
      "anaform",          "Form_Sabit",        "frmGorevTanimlari",  "frmSendikaBilgileriTanimlama",
      "Form_Personel_Giris", "frmPersonelKayit", "Form_Maas_Hesabi",   "frmGenelMaasBordrosu",
      "frmKisiselBordro", "Form_BankaTanimlamalari", "frmBankaSubeleri", "frmKurumBankalari",
      "Form_Disket_Kayit_Deseni_Hazirlama", "frmBankaListesi", "frmGenelNakitFisi", "frmIcraNafakaListesi",
      "frmSendikaListesi"};
  // Taken by value, because Ekranlar() refers to the very list that Ekle appends to in the loop.
  // The copy keeps its entries where they are however much that list grows, and the new IlkGun-
  // entries are not among those searched.
  const QList<Ekran> hepsi = Ekranlar();
  for (const char* a : adlar) {
    const QString ad = QString::fromLatin1(a);
    const auto e = std::find_if(hepsi.begin(), hepsi.end(), [&ad](const Ekran& x) { return x.ad == ad; });
    // A screen that was renamed or removed stops the filling here and is named in the message, so
    // it cannot drop out of the set unnoticed.
    if (e == hepsi.end()) throw std::runtime_error("no screen " + ad.toStdString() + " for the day-one set");
    // Copies the factory and the panels as they stand now. A panel added to Form_Sabit after this
    // point would not reach IlkGun-Form_Sabit, which is why paneller() has to run earlier.
    Ekran ilkGun = *e;
    // The new name is needed. Under the old one Ekle would join the two entries: the panels would
    // be added a second time, and ilkGun, which it does not carry over, would be lost.
    ilkGun.ad = QStringLiteral("IlkGun-") + ad;
    ilkGun.ilkGun = true;
    Ekle(std::move(ilkGun));
  }
}

}  // namespace

// Declared outside the unnamed namespace to give it external linkage. Inside it, the declaration
// would name a function local to this source file and the call below would find no definition.
void serbestListeEkranlari();

// The order of the calls counts. Registered screens come first so that a directly made one can
// replace their factory, panels need the entries they go to, and the day-one set copies entries
// together with their panels. The list lasts as long as the program and panels are appended
// without a look for repeats, so a second call would add them again; call this once.
void EkranlariTopla() {
  kayitliEkranlar();
  digerEkranlar();
  paneller();
  ilkGunEkranlari();
  serbestListeEkranlari();
}

}  // namespace Galeri
