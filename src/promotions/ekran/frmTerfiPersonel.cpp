/*
 * Shows one person's old and new grade values for the working month, stores the new ones as a
 * plan, and runs or deletes his promotion calculation. perNo_, adSoyad_ and kisi_ say who he is,
 * d_ holds his promotion data and yukleme_ the state he was read in. PersonelYukle is the centre:
 * a plan write, a calculation, a deletion and a move to another person all end in it, so the boxes
 * are filled again from the database. While it fills them, yukleniyor_ keeps their handlers from
 * writing the plan.
 */
#include "promotions/ekran/frmTerfiPersonel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "common/Okuyucular.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Komut.h"
#include "engine/KodListeleri.h"
#include "personnel/KisiGezgini.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"
#include "promotions/TerfiHesabi.h"
#include "promotions/TerfiPlanYazimi.h"
#include "promotions/TerfiSecenegi.h"
#include "promotions/TerfiSonucKaydi.h"
#include "promotions/ekran/TerfiEkranYardimcisi.h"
#include "promotions/ekran/TerfiSonucIzgaralari.h"
#include "promotions/ekran/frmTerfiKatsayilari.h"
#include "promotions/ekran/frmTerfiParametreleri.h"
#include "common/SabitListeleri.h"

namespace ui = mvx::ui;
using namespace TerfiEkrani;

namespace {
// Start of the routine names given to Komut::Calistir; the calls add the name of the step.
const QString kPlanEkraniRutini = QStringLiteral("frmTerfiPersonel:");
// How to go on with the person passed over: the screen has read him anew.
const QString kYenidenOkundu =
    QStringLiteral("Ekran personeli şimdiki numarasıyla yeniden gösteriyor; tekrar deneyiniz");
}

frmTerfiPersonel::frmTerfiPersonel(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("Personel Terfi Bilgileri"));
  // ilkAy_ and the program's own setting both start as true and are brought into step again after
  // the parameters dialog. closeEvent puts the setting back, so a choice made there lasts only as
  // long as this screen.
  ilkAy_ = true;
  Terfi::setIlkAyArtisVar(true);
  // The navigator arrives as a plain QObject. When it is absent or of another type the cast gives
  // null, and the next and previous buttons are disabled.
  gezgin_ = qobject_cast<Personel::KisiGezgini*>(
      istek.ozellikler.value(Personel::kKisiGezginiOzelligi).value<QObject*>());
  perNo_ = istek.ozellikler.value(Personel::kPersonelNoOzelligi).toInt();
  adSoyad_ = istek.ozellikler.value(QStringLiteral("PerAdiSoyadi")).toString().trimmed();
  // ay_ has to be read before kisi_ is built and before the first load, since both use it.
  Komut::Calistir(kPlanEkraniRutini + QStringLiteral("Form_Load"),
                  [this] { ay_ = Terfi::TerfiAyi::yukle(durum().donem); }, Komut::HataDavranisi::Uyari, this);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setKeyMoves(W_Per_Terfi_Durumu_, ui::KeyMoves::EnterOnly);
  davranis_->centerOverMainWindow();
  // Esc goes through close(), so that closeEvent runs and resets the first-month setting.
  davranis_->setEscapeHandler([this] { close(); });
  // Built from what the caller passed; the first load replaces it with the person as stored, if he
  // is found.
  kisi_ = Cakisma::Kisi{perNo_, ay_.Ay, {}, adSoyad_, {}};
  PersonelYukle();
}

// Builds the screen on one grid: captions in row 0, old values for display in row 1, new values
// for entry in row 2, the three pairs of dates in rows 4 to 6 and the check box in row 7. A
// caption and its boxes share a column. The widgets must exist before the first PersonelYukle,
// which clears and fills them.
void frmTerfiPersonel::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* panel = new QGroupBox(this);
  panel->setObjectName(QStringLiteral("fraBilgiler"));
  auto* g = new QGridLayout(panel);
  const QStringList basliklar{QStringLiteral(" Terfi Türü"),   QStringLiteral(" Ünvan"),
                              QStringLiteral(" Fiili Dr/Kd"),   QStringLiteral(" Fiili Gös/EkGös"),
                              QStringLiteral(" Emekli Dr/Kd"),  QStringLiteral(" Em.Gös/EkGös"),
                              QStringLiteral(" Kıdem Yılı"),    QStringLiteral(" Makam Taz.P.")};
  // Column 0 is kept for the row labels, so the eight captions take columns 1 to 8.
  for (int i = 0; i < basliklar.size(); ++i) g->addWidget(new QLabel(basliklar[i], panel), 0, i + 1);
  g->addWidget(new QLabel(QStringLiteral("ESKİ"), panel), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("YENİ"), panel), 2, 0);

  W_Per_Terfi_Durumu_ = new QComboBox(panel);
  W_Per_Terfi_Durumu_->setObjectName(QStringLiteral("W_Per_Terfi_Durumu"));
  W_Per_Terfi_Durumu_->addItems(TurListesi());
  g->addWidget(W_Per_Terfi_Durumu_, 2, 1);
  txtEskiGorev_ = GosterimKutusu(panel, QStringLiteral("txtEskiGorev"), 16);
  W_Per_Gorevi_ = new QComboBox(panel);
  W_Per_Gorevi_->setObjectName(QStringLiteral("W_Per_Gorevi"));
  // The blank entry at index 0 stands for no title; a load selects it when there is none to show.
  W_Per_Gorevi_->addItem(QString());
  Komut::Calistir(kPlanEkraniRutini + QStringLiteral("Form_Load"), [this] {
    W_Per_Gorevi_->addItems(SabitListeleri::GorevKodlari(durum().SabitDb, durum().AktifGorevGrubu));
  }, Komut::HataDavranisi::Uyari, this);
  g->addWidget(txtEskiGorev_, 1, 2);
  g->addWidget(W_Per_Gorevi_, 2, 2);

  // Puts two boxes into one grid cell, so that grade and step share the column of a single
  // caption.
  const auto cift = [&](QWidget* a, QWidget* b) {
    auto* w = new QWidget(panel);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(b);
    return w;
  };
  txtEskiFiiliDereceKademe_ = GosterimKutusu(panel, QStringLiteral("txtEskiFiiliDereceKademe"), 6);
  txtEskiFiiliGostergeEkGosterge_ = GosterimKutusu(panel, QStringLiteral("txtEskiFiiliGostergeEkGosterge"), 10);
  txtEskiEmekliDereceKademe_ = GosterimKutusu(panel, QStringLiteral("txtEskiEmekliDereceKademe"), 6);
  txtEskiEmekliGostergeEkGosterge_ = GosterimKutusu(panel, QStringLiteral("txtEskiEmekliGostergeEkGosterge"), 10);
  txtEskiKidemYili_ = GosterimKutusu(panel, QStringLiteral("txtEskiKidemYili"), 3);
  txtEskiMakam_ = GosterimKutusu(panel, QStringLiteral("txtEskiMakam"), 6);
  txtYeniFiiliDerece_ = RakamKutusu(panel, QStringLiteral("txtYeniFiiliDerece"), 2);
  txtYeniFiiliKademe_ = RakamKutusu(panel, QStringLiteral("txtYeniFiiliKademe"), 2);
  txtYeniFiiliGostergeEkGosterge_ = GosterimKutusu(panel, QStringLiteral("txtYeniFiiliGostergeEkGosterge"), 10);
  txtYeniEmekliDerece_ = RakamKutusu(panel, QStringLiteral("txtYeniEmekliDerece"), 2);
  txtYeniEmekliKademe_ = RakamKutusu(panel, QStringLiteral("txtYeniEmekliKademe"), 2);
  txtYeniEmekliGostergeEkgosterge_ = GosterimKutusu(panel, QStringLiteral("txtYeniEmekliGostergeEkgosterge"), 10);
  txtYeniKidemYili_ = RakamKutusu(panel, QStringLiteral("txtYeniKidemYili"), 2);
  txtYeniMakam_ = RakamKutusu(panel, QStringLiteral("txtYeniMakam"), 5);
  g->addWidget(txtEskiFiiliDereceKademe_, 1, 3);
  g->addWidget(cift(txtYeniFiiliDerece_, txtYeniFiiliKademe_), 2, 3);
  g->addWidget(txtEskiFiiliGostergeEkGosterge_, 1, 4);
  g->addWidget(txtYeniFiiliGostergeEkGosterge_, 2, 4);
  g->addWidget(txtEskiEmekliDereceKademe_, 1, 5);
  g->addWidget(cift(txtYeniEmekliDerece_, txtYeniEmekliKademe_), 2, 5);
  g->addWidget(txtEskiEmekliGostergeEkGosterge_, 1, 6);
  g->addWidget(txtYeniEmekliGostergeEkgosterge_, 2, 6);
  g->addWidget(txtEskiKidemYili_, 1, 7);
  g->addWidget(txtYeniKidemYili_, 2, 7);
  g->addWidget(txtEskiMakam_, 1, 8);
  g->addWidget(txtYeniMakam_, 2, 8);

  g->addWidget(new QLabel(QStringLiteral("Başlangıç"), panel), 3, 2);
  g->addWidget(new QLabel(QStringLiteral("Terfi Alma"), panel), 3, 3, 1, 2);
  const QStringList turler{QStringLiteral(" Fiili Terfi"), QStringLiteral(" Emekli Terfi"), QStringLiteral(" Kıdem Terfi")};
  const char* baslangicAdlari[] = {"W_Per_FiiliTerfi_Tarihi", "W_Per_EmekliTerfi_Tarihi", "W_Per_KidemTerfi_Tarihi"};
  const char* terfiAdlari[] = {"w_terfi_tar_fiili", "w_terfi_tar_emekli", "w_terfi_tar_kidem"};
  // The index means the same everywhere: 0 is Fiili, 1 is Emekli, 2 is Kıdem. It picks the
  // caption, both arrays and the grid row, and the handlers receive it as their tur. For i = 1 the
  // row is 5 and both boxes report 1. The handlers copy it, as the loop variable is gone when they
  // run.
  for (int i = 0; i < 3; ++i) {
    g->addWidget(new QLabel(turler[i], panel), 4 + i, 1);
    auto* b = new ui::MaskedDateEdit(panel);
    b->setObjectName(QString::fromLatin1(baslangicAdlari[i]));
    b->setLeaveTest(true);
    auto* t = new ui::MaskedDateEdit(panel);
    t->setObjectName(QString::fromLatin1(terfiAdlari[i]));
    TerfiEkrani::TamGenislik(b);
    TerfiEkrani::TamGenislik(t);
    baslangiclar_[size_t(i)] = b;
    terfiTarihleri_[size_t(i)] = t;
    g->addWidget(b, 4 + i, 2);
    g->addWidget(t, 4 + i, 3, 1, 2);
    Birakildiginda(b, [this, i] { baslangicBirakildi(i); });
    Birakildiginda(t, [this, i] { terfiTarihiBirakildi(i); });
  }
  chkTerfiMaasta_ = new QCheckBox(QStringLiteral("Terfisi Maaş Hesabında Yapılsın"), panel);
  chkTerfiMaasta_->setObjectName(QStringLiteral("chkTerfiMaasta"));
  g->addWidget(chkTerfiMaasta_, 7, 1, 1, 4);
  ana->addWidget(panel);

  // Without the write right the entry boxes are locked, while the person can still be viewed and
  // the navigator used.
  for (QWidget* w : std::initializer_list<QWidget*>{W_Per_Terfi_Durumu_, W_Per_Gorevi_, txtYeniFiiliDerece_,
                                                    txtYeniFiiliKademe_, txtYeniEmekliDerece_, txtYeniEmekliKademe_,
                                                    txtYeniKidemYili_, txtYeniMakam_, chkTerfiMaasta_})
    w->setEnabled(haklar_.yazma);
  for (ui::MaskedDateEdit* t : baslangiclar_) t->setEnabled(haklar_.yazma);
  for (ui::MaskedDateEdit* t : terfiTarihleri_) t->setEnabled(haklar_.yazma);

  izgaralar_ = new TerfiSonucIzgaralari({false, 6, QStringLiteral("Gelir Top"), QStringLiteral("Lojman")}, this);
  ana->addWidget(izgaralar_, 1);

  auto* dugmeler = new QHBoxLayout;
  const auto dugme = [&](const char* ad, const QString& yazi) {
    QPushButton* b = ui::namedButton(this, QString::fromLatin1(ad), yazi);
    dugmeler->addWidget(b);
    return b;
  };
  auto* hesapla = dugme("CmdHesaplat", QStringLiteral("&Hesapla"));
  auto* sil = dugme("cmdTerfiSil", QStringLiteral("Terfi &Sil"));
  auto* parametre = dugme("cmdTerfiParametreleri", QStringLiteral("&Hesaplama Parametreleri"));
  auto* katsayi = dugme("cmdKatsayilar", QStringLiteral("Terfi Katsayıları"));
  dugmeler->addStretch(1);
  auto* sonraki = dugme("Command6", QStringLiteral("S&onraki  Personel"));
  auto* onceki = dugme("Command7", QStringLiteral("Ö&nceki Personel"));
  auto* cikis = dugme("cmdCikis", QStringLiteral("Çıkış"));
  ana->addLayout(dugmeler);
  sonraki->setEnabled(bool(gezgin_));
  onceki->setEnabled(bool(gezgin_));

  // Plan writes: a choice made, a field left.
  connect(W_Per_Terfi_Durumu_, &QComboBox::activated, this, [this] {
    if (!yukleniyor_) PlaniKaydet();
  });
  connect(W_Per_Gorevi_, &QComboBox::activated, this, [this] {
    if (yukleniyor_) return;
    // Choosing the blank entry does not store an empty title: the old title is selected again
    // before the plan is written. setCurrentIndex does not send activated, so this starts no
    // second write.
    if (W_Per_Gorevi_->currentText().trimmed().isEmpty())
      W_Per_Gorevi_->setCurrentIndex(Genel_Module_1::FindListIndex(W_Per_Gorevi_, txtEskiGorev_->text()));
    PlaniKaydet();
  });
  connect(chkTerfiMaasta_, &QCheckBox::clicked, this, [this] {
    if (!yukleniyor_) PlaniKaydet();
  });
  // editingFinished also comes when a box is merely left or Enter is pressed in it, so only a box
  // the user has typed in writes the plan. The load after a write resets the mark, and leaving the
  // box after Enter does not write again.
  for (QLineEdit* e : {txtYeniFiiliDerece_, txtYeniFiiliKademe_, txtYeniEmekliDerece_, txtYeniEmekliKademe_,
                       txtYeniKidemYili_, txtYeniMakam_})
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      if (!yukleniyor_ && e->isModified()) PlaniKaydet();
    });

  connect(hesapla, &QPushButton::clicked, this, &frmTerfiPersonel::CmdHesaplat_Click);
  connect(sil, &QPushButton::clicked, this, &frmTerfiPersonel::cmdTerfiSil_Click);
  connect(parametre, &QPushButton::clicked, this, [this] {
    // The dialog gets this screen's rights and no request values, so it shows the first-month
    // option.
    frmTerfiParametreleri f({frmTerfiParametreleri::kAd, {}, haklar_, this}, this);
    ui::execModal(f);
    // The dialog returns nothing itself; its answer is picked up from the program's setting.
    ilkAy_ = Terfi::IlkAyArtisVar();
  });
  connect(katsayi, &QPushButton::clicked, this, [this] {
    frmTerfiKatsayilari f({frmTerfiKatsayilari::kAd, {}, haklar_, this}, this);
    ui::execModal(f);
    // The coefficients may have been edited in the dialog, so the month's constants are read again
    // for later plan writes.
    Komut::Calistir(kPlanEkraniRutini + QStringLiteral("AySabitleriniOku"),
                    [this] { ay_ = Terfi::TerfiAyi::yukle(durum().donem); }, Komut::HataDavranisi::Uyari, this);
  });
  connect(sonraki, &QPushButton::clicked, this, [this] {
    // When the navigator cannot move, the present person stays on the screen untouched.
    if (gezgin_ && gezgin_->sonraki()) kisiyiAl();
  });
  connect(onceki, &QPushButton::clicked, this, [this] {
    if (gezgin_ && gezgin_->onceki()) kisiyiAl();
  });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
}

// Makes the navigator's person the current one. The callers have checked gezgin_. All three
// identity members must be set before the load, which looks him up by kisi_.
void frmTerfiPersonel::kisiyiAl() {
  perNo_ = gezgin_->siraNo();
  // The outer trim removes the joining space when one part is empty: the name "Ali" without a
  // surname gives "Ali", not "Ali ".
  adSoyad_ = (gezgin_->ad().trimmed() + u' ' + gezgin_->soyad().trimmed()).trimmed();
  kisi_ = Cakisma::KisiYap(perNo_, ay_.Ay, {}, gezgin_->ad(), gezgin_->soyad());
  PersonelYukle();
}

// Reads the person afresh and fills the screen in three stages: read everything, settle who is
// shown and under which number, and only then touch the boxes. Entries that were not stored are
// lost, which PlaniKaydet relies on to return to the stored values after a refusal.
void frmTerfiPersonel::PersonelYukle() {
  // Stays set until the boxes are filled. There must be no return in between, or the handlers
  // would ignore the user from then on.
  yukleniyor_ = true;
  d_.reset();
  QList<Terfi::TerfiSonucu> sonuclar;
  Numaralama::KisiYeri yer;
  const QString rutin = kPlanEkraniRutini + QStringLiteral("PersonelYukle");
  yukleme_ = {};
  const bool yuklendi = Komut::Calistir(rutin, [&] {
    // The person on the screen, wherever his number is now.
    yer = Numaralama::KisiyiYenidenYukle(durum().BordroDb, kisi_, [&](qint32 no) {
      // Everything is read under the number passed in, not under perNo_, because his number may
      // have changed since the last load.
      d_ = Terfi::PersonelTerfiYukle(ay_, durum().BordroDb, no, adSoyad_);
      // A person without promotion data still gets a loaded state, which the deletion and kisi_
      // need.
      yukleme_ = d_ ? d_->Yukleme : Numaralama::KisiYukle(durum().BordroDb, no, ay_.Ay);
      sonuclar = Terfi::SonuclariOku(durum().BordroDb, no, durum().CalismaYili.trimmed(), durum().AktifAy);
      return yukleme_;
    }, rutin);
  }, Komut::HataDavranisi::Uyari, this);
  // A failure may come after part of the data was read; dropping all of it leaves empty boxes
  // instead of a mixture.
  if (!yuklendi) {
    d_.reset();
    yukleme_ = {};
    sonuclar.clear();
  }
  // His number is no longer the one he was loaded under: either he is followed to a new number, or
  // he was not found and nobody is shown.
  if (yer.kaydi()) {
    if (yer.no) {
      // He is followed to his number now, under his name as stored.
      perNo_ = *yer.no;
      if (!yukleme_.kisiler.isEmpty()) adSoyad_ = yukleme_.kisiler.front().adSoyad();
      if (d_) d_->AdSoyad = adSoyad_;
    } else {
      d_.reset();
      yukleme_ = {};
      sonuclar.clear();
      // Number 0 means nobody is shown. cmdTerfiSil_Click refuses to run on it and nasilDevam
      // words its answer by it, while the empty d_ stops plan writes and the calculation.
      perNo_ = 0;
    }
  }
  // The person as just read is the one the next load looks for. If nothing was read though he was
  // not reported missing, kisi_ stays as it was, so a later load can still find him.
  if (!yukleme_.kisiler.isEmpty())
    kisi_ = yukleme_.kisiler.front();
  else if (yer.kaydi() && !yer.no)
    kisi_ = {};
  // findChildren goes down through all levels, so it also finds the date boxes and any edit box
  // inside the result grids. Both are left out here: the dates are cleared by clearDate, the grids
  // are refilled by goster.
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (!qobject_cast<ui::MaskedDateEdit*>(e) && e->parentWidget() != izgaralar_ && !izgaralar_->isAncestorOf(e))
      e->clear();
  }
  for (ui::MaskedDateEdit* t : baslangiclar_) t->clearDate();
  for (ui::MaskedDateEdit* t : terfiTarihleri_) t->clearDate();
  W_Per_Terfi_Durumu_->setCurrentIndex(0);
  W_Per_Gorevi_->setCurrentIndex(0);
  chkTerfiMaasta_->setChecked(false);
  if (d_) {
    const Terfi::Degerler& e = d_->Eski;
    txtEskiGorev_->setText(e.Unvan);
    txtEskiFiiliDereceKademe_->setText(Terfi::DereceKademeMetni(e.Derece, e.Kademe));
    txtEskiFiiliGostergeEkGosterge_->setText(Terfi::CiftMetni(e.Gosterge, e.EkGosterge));
    txtEskiEmekliDereceKademe_->setText(Terfi::DereceKademeMetni(e.EmekliDerece, e.EmekliKademe));
    txtEskiEmekliGostergeEkGosterge_->setText(Terfi::CiftMetni(e.EmekliGosterge, e.EmekliEkGosterge));
    txtEskiKidemYili_->setText(SayiMetni(e.KidemYili));
    txtEskiMakam_->setText(SayiMetni(e.Makam));
    const Terfi::Degerler& y = d_->Yeni;
    // Without a plan the type, the dates and the check box stay empty; the new values below are
    // shown all the same.
    if (d_->Plan) {
      const Terfi::TerfiSatiri s = Terfi::SatirDegerleri(*d_, 0);
      const QString baslik = genelmodule::TerfiTuruAciklama(s.Tur);
      // findText gives -1 for a heading the list lacks; max turns that into 0, the first entry.
      W_Per_Terfi_Durumu_->setCurrentIndex(baslik.isEmpty() ? 0 : std::max(0, W_Per_Terfi_Durumu_->findText(baslik)));
      terfiTarihleri_[0]->setDate(Terfi::TarihOku(s.TarFiili));
      terfiTarihleri_[1]->setDate(Terfi::TarihOku(s.TarEmekli));
      terfiTarihleri_[2]->setDate(Terfi::TarihOku(s.TarKidem));
      baslangiclar_[0]->setDate(d_->Plan->FiiliBasTar);
      baslangiclar_[1]->setDate(d_->Plan->EmekliBasTar);
      baslangiclar_[2]->setDate(d_->Plan->KidemBasTar);
      chkTerfiMaasta_->setChecked(d_->MaastaHesapla);
    }
    // A stored title the duty list lacks is shown as it is.
    if (!y.Unvan.isEmpty() && W_Per_Gorevi_->findText(y.Unvan) < 0) W_Per_Gorevi_->addItem(y.Unvan);
    // The title is found for certain, because one missing from the list has just been added.
    W_Per_Gorevi_->setCurrentIndex(y.Unvan.isEmpty() ? 0 : W_Per_Gorevi_->findText(y.Unvan));
    txtYeniFiiliDerece_->setText(SayiMetni(y.Derece));
    txtYeniFiiliKademe_->setText(SayiMetni(y.Kademe));
    txtYeniEmekliDerece_->setText(SayiMetni(y.EmekliDerece));
    txtYeniEmekliKademe_->setText(SayiMetni(y.EmekliKademe));
    txtYeniKidemYili_->setText(SayiMetni(y.KidemYili));
    txtYeniMakam_->setText(QString::number(y.Makam, 'f', 0));
    txtYeniFiiliGostergeEkGosterge_->setText(Terfi::CiftMetni(y.Gosterge, y.EkGosterge));
    txtYeniEmekliGostergeEkgosterge_->setText(Terfi::CiftMetni(y.EmekliGosterge, y.EmekliEkGosterge));
  }
  // The handlers take isModified as the sign that the user typed. Every box starts unmarked, so
  // walking through the form with Tab writes nothing.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->setModified(false);
  izgaralar_->goster(sonuclar);
  yukleniyor_ = false;
  // Shown last, when the screen is already empty and the handlers work again.
  if (yer.kaydi() && !yer.no) ui::warning(yer.yokMetni(), QStringLiteral("Uyarı"), this);
}

// Collects the boxes as raw text, has PlanEkraniPlani make a plan of them, writes it and loads the
// person again. True means that the plan was written. With nobody loaded or without the write
// right it returns false without a message.
bool frmTerfiPersonel::PlaniKaydet() {
  if (!d_ || !haklar_.yazma) return false;
  Terfi::PlanEkrani e;
  e.tur = W_Per_Terfi_Durumu_->currentText();
  e.unvan = W_Per_Gorevi_->currentText();
  e.derece = txtYeniFiiliDerece_->text();
  e.kademe = txtYeniFiiliKademe_->text();
  e.emekliDerece = txtYeniEmekliDerece_->text();
  e.emekliKademe = txtYeniEmekliKademe_->text();
  e.kidemYili = txtYeniKidemYili_->text();
  e.makam = txtYeniMakam_->text();
  e.maasta = chkTerfiMaasta_->isChecked();
  e.fiiliBas = baslangiclar_[0]->maskedText();
  e.emekliBas = baslangiclar_[1]->maskedText();
  e.kidemBas = baslangiclar_[2]->maskedText();
  e.tarFiili = terfiTarihleri_[0]->maskedText();
  e.tarEmekli = terfiTarihleri_[1]->maskedText();
  e.tarKidem = terfiTarihleri_[2]->maskedText();
  bool tamam = false;
  try {
    // Works on the text against the loaded data and reports a refused entry as IsHatasi. It runs
    // outside Calistir, so the handler below shows that message itself, and nothing is written.
    const Terfi::TerfiPlani plan = Terfi::PlanEkraniPlani(ay_, *d_, adSoyad_, e);
    // The state from the last load goes along with the plan, so the write refers to the person as
    // he was read, not just to a number.
    tamam = Komut::Calistir(kPlanEkraniRutini + QStringLiteral("PlaniKaydet"),
                            [&] { Terfi::PlanYaz(durum().BordroDb, d_->Yukleme, plan, Terfi::PlanKapsami::AnaSatir); },
                            Komut::HataDavranisi::Uyari, this);
  } catch (const IsHatasi& h) {
    ui::warning(h.mesaj(), QStringLiteral("Uyarı"), this);
  }
  // Runs after success and refusal alike. After a write it shows the values that follow from the
  // new plan, after a refusal it puts the stored ones back. d_ is replaced here, so nothing taken
  // from it may be used afterwards.
  PersonelYukle();
  return tamam;
}

// Leaving a start date also settles the promotion date of the same kind, worked out from both
// texts and the working year. The plan is written only if one of the two really changed.
void frmTerfiPersonel::baslangicBirakildi(int tur) {
  if (yukleniyor_ || !d_) return;
  ui::MaskedDateEdit* b = baslangiclar_[size_t(tur)];
  ui::MaskedDateEdit* t = terfiTarihleri_[size_t(tur)];
  const std::optional<Terfi::BaslangicBirakma> s =
      Terfi::BaslangicTarihiBirakildi(b->maskedText(), t->maskedText(), durum().donem.yil());
  if (!s) return;  // the box's leave test told the user and keeps the focus there
  // Has to be worked out before the boxes are set: afterwards the promotion date always equals the
  // new text and the comparison would find no change.
  const bool degisti = b->isModified() || t->maskedText() != s->terfiTarihi;
  // Setting the dates from code must not count as the user leaving a field.
  yukleniyor_ = true;
  b->setDate(Terfi::TarihOku(s->baslangic));
  t->setDate(Terfi::TarihOku(s->terfiTarihi));
  yukleniyor_ = false;
  if (degisti) PlaniKaydet();
}

// Counterpart of baslangicBirakildi for the other date. It acts only when the user typed, and it
// changes its own box alone; the start date is just read.
void frmTerfiPersonel::terfiTarihiBirakildi(int tur) {
  if (yukleniyor_ || !d_) return;
  ui::MaskedDateEdit* t = terfiTarihleri_[size_t(tur)];
  if (!t->isModified()) return;
  const QString metin =
      Terfi::TerfiTarihiBirakildi(t->maskedText(), baslangiclar_[size_t(tur)]->maskedText(), durum().donem.yil());
  yukleniyor_ = true;
  t->setDate(Terfi::TarihOku(metin));
  yukleniyor_ = false;
  PlaniKaydet();
}

// Says how to go on after a person was passed over. It depends on perNo_, which a load may set to
// 0, so it must be called after PersonelYukle.
QString frmTerfiPersonel::nasilDevam() const {
  return perNo_ > 0 ? kYenidenOkundu : QStringLiteral("Ekranda hiçbir personel gösterilmiyor");
}

// Runs the month's calculation for this one person. A pending entry is stored first, because the
// calculation works from the database and the loaded state, not from the boxes.
void frmTerfiPersonel::CmdHesaplat_Click() {
  if (!ui::FormBehavior::of(this)->requireWriteRight() || !d_) return;
  // A field being edited is stored first.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget()); e && e->isModified() && isAncestorOf(e)) emit e->editingFinished();
  Terfi::HesapRaporu rapor;
  const bool tamam = Komut::Calistir(kPlanEkraniRutini + QStringLiteral("CmdHesaplat_Click"), [&] {
    // Lives only inside the lambda, so the waiting cursor is gone before a report is shown.
    ui::BusyCursor bekle;
    Terfi::HesapIstegi istek;
    // True unless the parameters dialog opened from this screen has said otherwise.
    istek.ilkAyArtisVar = ilkAy_;
    istek.yukleme = d_->Yukleme;
    // The person's own private-pension company and rate.
    istek.kisiler << Terfi::HesapKisisiOku(durum().donem, perNo_, adSoyad_);
    mvx::liste::ListeIlerleme ilerleme;
    rapor = Terfi::CmdHesaplat(durum().donem, istek, ilerleme);
  }, Komut::HataDavranisi::Uyari, this);
  // Passed over (his number moved): the screen reads him anew first, where he is now.
  if (tamam && !rapor.gecilenler.isEmpty()) {
    // The load comes before the message here, because nasilDevam needs to know whether he was
    // found again.
    PersonelYukle();
    ui::info(rapor.metin(nasilDevam()), QStringLiteral("Terfi Hesabı"), this);
    return;
  }
  // In the ordinary case the report comes first, and none is shown when its text is empty. The
  // load then brings the new results into the grids.
  if (tamam && !rapor.metin().isEmpty()) ui::info(rapor.metin(), QStringLiteral("Terfi Hesabı"), this);
  PersonelYukle();
}

// Deletes the person's promotion differences of the month after a question. It asks for a number
// but not for d_, so it also works for someone without promotion data.
void frmTerfiPersonel::cmdTerfiSil_Click() {
  if (!ui::FormBehavior::of(this)->requireWriteRight() || perNo_ <= 0) return;
  ui::MessageRequest soru;
  soru.text = QStringLiteral("%1 nolu personelin bu ayki terfi farkları silinecek ve terfi işaretleri kaldırılacak. "
                             "Emin misiniz?")
                  .arg(perNo_);
  soru.title = QStringLiteral("Dikkat !");
  soru.icon = ui::Icon::Question;
  soru.buttons = ui::Buttons::YesNo;
  // No is the default, so pressing Enter by habit deletes nothing.
  soru.defaultAnswer = ui::Answer::No;
  if (ui::showMessage(soru, this) != ui::Answer::Yes) return;
  Terfi::SilmeSonucu sonuc;
  // Uses the state from the last load, so it has to run before PersonelYukle replaces yukleme_.
  // The list holds just the one number.
  const bool tamam = Komut::Calistir(kPlanEkraniRutini + QStringLiteral("cmdTerfiSil_Click"),
                                     [&] { sonuc = Terfi::TerfileriSil(durum().donem, yukleme_, {perNo_}); },
                                     Komut::HataDavranisi::Uyari, this);
  // Done even when the deletion failed, so the screen shows what is really stored, and done before
  // the message, whose text depends on the number found.
  PersonelYukle();
  // Passed over (his number moved): shown anew above, where he is now.
  if (tamam && !sonuc.metin().isEmpty()) ui::warning(sonuc.metin(nasilDevam()), QStringLiteral("Uyarı"), this);
}

void frmTerfiPersonel::closeEvent(QCloseEvent* olay) {
  Terfi::setIlkAyArtisVar(true);
  QDialog::closeEvent(olay);
}
