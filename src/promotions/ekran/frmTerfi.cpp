/*
 * Runs the promotion window: a person list, the plan of the current person and the editable result
 * grids. PersonelTerfiYukle is the hub that choosing a person, storing, calculating and deleting
 * lead back to; it empties the boxes, reads the person into d_ and refills the panels. Plan fields
 * are stored as soon as they are changed, while grid edits only raise izgaraDegisti_ and wait for
 * a save, with izgaraDegisiklikleriniBirak asking before they would be lost. yukleniyor_ is held
 * while code fills the boxes so that their handlers do not store what was just read.
 */
#include "promotions/ekran/frmTerfi.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "engine/KodListeleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"
#include "promotions/TerfiKisileri.h"
#include "promotions/TerfiSecenegi.h"
#include "promotions/TerfiSonucKaydi.h"
#include "promotions/ekran/TerfiEkranYardimcisi.h"
#include "promotions/ekran/TerfiSonucIzgaralari.h"
#include "promotions/ekran/frmTerfiKatsayilari.h"
#include "promotions/ekran/frmTerfiParametreleri.h"
#include "common/ArkaPlanIsi.h"
#include "common/SabitListeleri.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;

namespace {

const QString kRutinOnEki = QStringLiteral("frmTerfi:");
// How to go on with ticked persons passed over: the screen has read its list anew.
const QString kListeYenilendi =
    QStringLiteral("Personel listesi yenilendi; bu personeli listedeki yeni numarasıyla işaretleyip tekrar deneyiniz");

}  // namespace

// Order counts here: the month's constants are read before olustur, which takes the allowance
// names from them; the boxes must exist before their key behaviour is set; and the first load
// comes last because it writes into all of them.
frmTerfi::frmTerfi(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), secim_(kisiTablosu_, kSec) {
  setObjectName(kAd);
  // The persons and promotion switches of the working month: a month change asks about the
  // corrections first and then opens the screen anew.
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Terfi İşlemleri")));
  // This switch lives outside the window and CmdHesaplat_Click copies it into its request. It is
  // set to true on opening and again on the ways out, so a value changed meanwhile does not
  // outlast the screen.
  Terfi::setIlkAyArtisVar(true);
  yukleniyor_ = true;
  AySabitleriniOku();
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  for (const Satir& s : satirlar_) davranis_->setKeyMoves(s.tur, ui::KeyMoves::EnterOnly);
  davranis_->setEscapeHandler([this] {
    Terfi::setIlkAyArtisVar(true);
    close();
  });
  PersonelTerfiYukle(Liste::IlkKisiyle);
  yukleniyor_ = false;
}

frmTerfi::~frmTerfi() = default;

// Runs at the start and again after the coefficient dialog. A load that throws leaves ay_ with its
// previous value, because the assignment is then never reached.
void frmTerfi::AySabitleriniOku() {
  Komut::Calistir(kRutinOnEki + QStringLiteral("AySabitleriniOku"),
                  [this] { ay_ = Terfi::TerfiAyi::yukle(durum().donem); }, Komut::HataDavranisi::Uyari, this);
}

// ---- building ----

void frmTerfi::olustur() {
  auto* ana = new QGridLayout(this);
  auto* sol = new QVBoxLayout;
  sol->addWidget(kisiPaneli(), 1);
  sol->addWidget(dugmePaneli());
  ana->addLayout(sol, 0, 0);
  ana->addWidget(planPaneli(), 0, 1);
  auto* fraSonuclar = new QGroupBox(this);
  fraSonuclar->setObjectName(QStringLiteral("fraSonuclar"));
  auto* sonucDuzeni = new QVBoxLayout(fraSonuclar);
  // The write right decides whether the grids are editable. Without it the allowance panel is not
  // built either, and setTazminatAdlari then returns at once.
  izgaralar_ = new TerfiSonucIzgaralari({haklar_.yazma, 8, QStringLiteral("Gelirler Top"), QStringLiteral("Lojm.")},
                                        fraSonuclar);
  QStringList adlar;
  // Allowance numbers 2 to 10 become the nine entries 0 to 8, so number n stands at index n - 2.
  for (int n = 2; n <= 10; ++n) adlar << ay_.Tazminatlar[size_t(n)].Adi;
  izgaralar_->setTazminatAdlari(adlar);
  // This mark is the only trace of unsaved grid edits; nothing in the grids themselves tells them
  // from stored rows.
  connect(izgaralar_, &TerfiSonucIzgaralari::duzenlendi, this, [this] { izgaraDegisti_ = true; });
  sonucDuzeni->addWidget(izgaralar_);
  ana->addWidget(fraSonuclar, 1, 0, 1, 2);
  ana->setRowStretch(1, 1);
  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(false, this);
  ilerleme_->hide();
  ana->addWidget(ilerleme_, 2, 0, 1, 2);
  detayPaneliniKur();
  setWindowState(Qt::WindowMaximized);
}

QWidget* frmTerfi::kisiPaneli() {
  auto* fraPersonel = new QGroupBox(this);
  fraPersonel->setObjectName(QStringLiteral("fraPersonel"));
  auto* d = new QVBoxLayout(fraPersonel);
  vspPersonel_ = new GridView(fraPersonel);
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  kisiTablosu_.setMaxCols(kBesOrani);
  kisiTablosu_.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                               QStringLiteral("S"), QStringLiteral("BES ŞİRKETİ"), QStringLiteral("BES ORANI")});
  // Hidden from the user but needed: CmdHesaplat_Click reads the pension company and rate of each
  // ticked person back from these two columns.
  kisiTablosu_.setColHidden(kBesSirketi, true);
  kisiTablosu_.setColHidden(kBesOrani, true);
  kisiTablosu_.setLocked(CellRange::columns(kNo, kGorevi), true);
  baglayici_ = new mvx::liste::ListeSecimBaglayici(vspPersonel_, secim_);
  vspPersonel_->setAutoHeaderHighlight(true);
  vspPersonel_->setVisibleRowsHint(10);
  d->addWidget(vspPersonel_);
  // The person under the cursor is the current person.
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    if (yukleniyor_) return;
    // A click on the header names no person, so the one on the active row is loaded.
    if (satir == 0) {
      kisiyiSec(vspPersonel_->activeRow());
      return;
    }
    // A click inside the current person's row, for example to tick it, neither reloads him nor
    // asks about unsaved grid edits.
    if (kisiTablosu_.text(satir, kNo).toInt() != PerNo_) kisiyiSec(satir);
  });
  connect(vspPersonel_, &GridView::cellDoubleClicked, this, [this](int sutun, int satir) {
    // Double clicks toggle the tick only up to the duty column; columns behind it are left out.
    if (satir >= 1 && sutun <= kGorevi) secim_.isaretDegistir(satir);
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* islendi) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // Enter leads from the list to the first plan field, the promotion kind of the main line.
      satirlar_[0].tur->setFocus();
      *islendi = true;
    }
  });
  return fraPersonel;
}

QWidget* frmTerfi::dugmePaneli() {
  auto* fraButonlar = new QGroupBox(this);
  fraButonlar->setObjectName(QStringLiteral("fraButonlar"));
  auto* g = new QGridLayout(fraButonlar);
  const auto dugme = [&](const char* ad, const QString& yazi, int r, int c) {
    QPushButton* b = ui::namedButton(fraButonlar, QString::fromLatin1(ad), yazi);
    g->addWidget(b, r, c);
    return b;
  };
  auto* satirEkle = dugme("cmdSatirEkle", QStringLiteral("Satır Ekle"), 0, 0);
  auto* satirSil = dugme("cmdSatirSil", QStringLiteral("Satır Sil"), 0, 1);
  Cmd_Isaretli_ = dugme("Cmd_Isaretli", QStringLiteral("Tümü İşaretli"), 0, 2);
  auto* parametre = dugme("cmdTerfiParametreleri", QStringLiteral("&Hesaplama Parametre"), 1, 0);
  auto* katsayi = dugme("cmdKatsayilar", QStringLiteral("Terfi Katsayıları"), 1, 1);
  auto* kaydet = dugme("cmdKaydet", QStringLiteral("Sonuçları Kaydet"), 1, 2);
  auto* hesapla = dugme("CmdHesaplat", QStringLiteral("&Hesapla"), 2, 0);
  auto* sil = dugme("cmdTerfiSil", QStringLiteral("Terfi &Sil"), 2, 1);
  auto* cikis = dugme("cmdCikis", QStringLiteral("Çı&kış "), 2, 2);
  chkTerfisiOlanlar_ = new QCheckBox(QStringLiteral("Sadece Terfi Türü Dolu Olanlar Çıksın"), fraButonlar);
  chkTerfisiOlanlar_->setObjectName(QStringLiteral("chkTerfisiOlanlar"));
  g->addWidget(chkTerfisiOlanlar_, 3, 0, 1, 3);

  connect(satirEkle, &QPushButton::clicked, this, &frmTerfi::cmdSatirEkle_Click);
  connect(satirSil, &QPushButton::clicked, this, &frmTerfi::cmdSatirSil_Click);
  connect(Cmd_Isaretli_, &QPushButton::clicked, this, [this] {
    // The caption is also the state: "Tümü İşaretli" means that the next click ticks everyone. The
    // text set in the button's construction and the two used here must stay identical, or the
    // toggle gets stuck.
    const bool hepsi = Cmd_Isaretli_->text() == QStringLiteral("Tümü İşaretli");
    Cmd_Isaretli_->setText(hepsi ? QStringLiteral("Tümü İşaretsiz") : QStringLiteral("Tümü İşaretli"));
    secim_.tumunuIsaretle(hepsi);
  });
  connect(parametre, &QPushButton::clicked, this, [this] {
    frmTerfiParametreleri f({frmTerfiParametreleri::kAd, {}, haklar_, this}, this);
    ui::execModal(f);
  });
  connect(katsayi, &QPushButton::clicked, this, [this] {
    frmTerfiKatsayilari f({frmTerfiKatsayilari::kAd, {}, haklar_, this}, this);
    ui::execModal(f);
    // The dialog may have changed the coefficients held in ay_, and the indicator boxes and saved
    // results are worked out from it.
    AySabitleriniOku();
  });
  connect(kaydet, &QPushButton::clicked, this, &frmTerfi::CmdKaydet_Click);
  connect(hesapla, &QPushButton::clicked, this, &frmTerfi::CmdHesaplat_Click);
  connect(sil, &QPushButton::clicked, this, &frmTerfi::cmdTerfiSil_Click);
  connect(cikis, &QPushButton::clicked, this, [this] {
    // close() still passes through closeEvent, where a running calculation or unsaved edits can
    // keep the window open.
    Terfi::setIlkAyArtisVar(true);
    close();
  });
  connect(chkTerfisiOlanlar_, &QCheckBox::clicked, this, [this] {
    // The filter changes who is in the list, so the load starts from its first person; unsaved
    // edits of the current one have to be settled before that.
    if (!izgaraDegisiklikleriniBirak()) return;
    PersonelTerfiYukle(Liste::IlkKisiyle);
  });
  return fraButonlar;
}

// Makes the boxes of plan line n: 0 is the main line on the plan panel, 1 to kSonSatir are the
// lines of the detail panel. Both panels get the same handlers, so any change in either stores the
// whole plan. The two indicator boxes have no handler because gosterSatir calculates them.
void frmTerfi::satirKutulari(int n, QWidget* sahip) {
  Satir& s = satirlar_[size_t(n)];
  s.tur = new QComboBox(sahip);
  s.tur->setObjectName(QStringLiteral("W_Per_Terfi_Durumu_%1").arg(n));
  s.tur->addItems(TerfiEkrani::TurListesi());
  s.derece = TerfiEkrani::RakamKutusu(sahip, QStringLiteral("txtYeniFiiliDerece_%1").arg(n), 2);
  s.kademe = TerfiEkrani::RakamKutusu(sahip, QStringLiteral("txtYeniFiiliKademe_%1").arg(n), 2);
  s.gosterge = TerfiEkrani::GosterimKutusu(sahip, QStringLiteral("txtYeniFiiliGostergeEkGosterge_%1").arg(n), 10);
  s.emekliDerece = TerfiEkrani::RakamKutusu(sahip, QStringLiteral("txtYeniEmekliDerece_%1").arg(n), 2);
  s.emekliKademe = TerfiEkrani::RakamKutusu(sahip, QStringLiteral("txtYeniEmekliKademe_%1").arg(n), 2);
  s.emekliGosterge = TerfiEkrani::GosterimKutusu(sahip, QStringLiteral("txtYeniEmekliGostergeEkgosterge_%1").arg(n), 10);
  s.kidem = TerfiEkrani::RakamKutusu(sahip, QStringLiteral("txtYeniKidemYili_%1").arg(n), 2);
  const auto tarih = [&](const QString& ad) {
    auto* t = new ui::MaskedDateEdit(sahip);
    t->setObjectName(ad);
    return t;
  };
  s.tarFiili = tarih(QStringLiteral("w_terfi_tar_fiili_%1").arg(n));
  s.tarEmekli = tarih(QStringLiteral("w_terfi_tar_emekli_%1").arg(n));
  s.tarKidem = tarih(QStringLiteral("w_terfi_tar_kidem_%1").arg(n));
  for (QWidget* w : std::initializer_list<QWidget*>{s.tur, s.tarFiili, s.tarEmekli, s.tarKidem}) TerfiEkrani::TamGenislik(w);
  for (QWidget* w : std::initializer_list<QWidget*>{s.tur, s.derece, s.kademe, s.emekliDerece, s.emekliKademe, s.kidem,
                                                    s.tarFiili, s.tarEmekli, s.tarKidem})
    w->setEnabled(haklar_.yazma);

  // activated is sent for a choice made by the user and not for setCurrentIndex, so filling the
  // box does not store anything.
  connect(s.tur, &QComboBox::activated, this, [this] {
    if (!yukleniyor_) TerfiPlaniKaydet();
  });
  for (QLineEdit* e : {s.derece, s.kademe, s.emekliDerece, s.emekliKademe, s.kidem})
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // editingFinished also comes when a box is left unchanged. The test on isModified keeps
      // merely tabbing through the fields from writing the plan each time.
      if (!yukleniyor_ && e->isModified()) TerfiPlaniKaydet();
    });
  // The second number names the kind of promotion: 0 actual, 1 pension, 2 seniority. The same
  // order is used for baslangiclar_, which lets a date find its start date by index.
  TerfiEkrani::Birakildiginda(s.tarFiili, [this, n] { terfiTarihiBirakildi(n, 0); });
  TerfiEkrani::Birakildiginda(s.tarEmekli, [this, n] { terfiTarihiBirakildi(n, 1); });
  TerfiEkrani::Birakildiginda(s.tarKidem, [this, n] { terfiTarihiBirakildi(n, 2); });
}

QWidget* frmTerfi::planPaneli() {
  auto* fraBilgiler = new QGroupBox(this);
  fraBilgiler->setObjectName(QStringLiteral("fraBilgiler"));
  auto* g = new QGridLayout(fraBilgiler);
  const QStringList basliklar{QStringLiteral(" Ünvan"),         QStringLiteral(" Makam Taz.P."),
                              QStringLiteral(" Fiili Dr/Kd"),   QStringLiteral(" Fiili Gös/EkGös"),
                              QStringLiteral(" Emekli Dr/Kd"),  QStringLiteral(" Em.Gös/EkGös"),
                              QStringLiteral(" Kıdem Yılı")};
  for (int i = 0; i < basliklar.size(); ++i) g->addWidget(new QLabel(basliklar[i], fraBilgiler), 0, i + 1);
  g->addWidget(new QLabel(QStringLiteral("ESKİ"), fraBilgiler), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("YENİ"), fraBilgiler), 2, 0);

  txtEskiGorev_ = TerfiEkrani::GosterimKutusu(fraBilgiler, QStringLiteral("txtEskiGorev"), 16);
  txtEskiGorev_->setMinimumWidth(txtEskiGorev_->width());
  txtEskiMakam_ = TerfiEkrani::GosterimKutusu(fraBilgiler, QStringLiteral("txtEskiMakam"), 6);
  g->addWidget(txtEskiGorev_, 1, 1);
  g->addWidget(txtEskiMakam_, 1, 2);
  // Each of the old-value arrays has two slots. Slot 0 is made here and slot 1 in
  // detayPaneliniKur, and a load writes the same text into both.
  const auto eski = [&](std::array<QLineEdit*, 2>& k, const char* ad, int n, int genislik) {
    k[size_t(n)] = TerfiEkrani::GosterimKutusu(fraBilgiler, QStringLiteral("%1_%2").arg(QLatin1String(ad)).arg(n), genislik);
    return k[size_t(n)];
  };
  g->addWidget(eski(eskiDereceKademe_, "txtEskiFiiliDereceKademe", 0, 6), 1, 3);
  g->addWidget(eski(eskiGosterge_, "txtEskiFiiliGostergeEkGosterge", 0, 10), 1, 4);
  g->addWidget(eski(eskiEmekliDereceKademe_, "txtEskiEmekliDereceKademe", 0, 6), 1, 5);
  g->addWidget(eski(eskiEmekliGosterge_, "txtEskiEmekliGostergeEkGosterge", 0, 10), 1, 6);
  g->addWidget(eski(eskiKidem_, "txtEskiKidemYili", 0, 3), 1, 7);

  W_Per_Gorevi_ = new QComboBox(fraBilgiler);
  W_Per_Gorevi_->setObjectName(QStringLiteral("W_Per_Gorevi"));
  // The empty entry must stay at index 0, since bosalt and the load select index 0 for a person
  // without a new title.
  W_Per_Gorevi_->addItem(QString());
  // If the duty codes cannot be read, the box keeps just its empty entry and the window still
  // opens; a load adds the person's stored title when it is not in the box.
  Komut::Calistir(kRutinOnEki + QStringLiteral("TerfiListeleriniDoldur"), [this] {
    W_Per_Gorevi_->addItems(SabitListeleri::GorevKodlari(durum().SabitDb, durum().AktifGorevGrubu));
  }, Komut::HataDavranisi::Uyari, this);
  W_Per_Gorevi_->setEnabled(haklar_.yazma);
  txtYeniMakam_ = TerfiEkrani::RakamKutusu(fraBilgiler, QStringLiteral("txtYeniMakam"), 5);
  txtYeniMakam_->setEnabled(haklar_.yazma);
  g->addWidget(W_Per_Gorevi_, 2, 1);
  g->addWidget(txtYeniMakam_, 2, 2);
  // Has to come first, as the layout lines below place the boxes it creates.
  satirKutulari(0, fraBilgiler);
  const Satir& s = satirlar_[0];
  const auto cift = [&](QWidget* a, QWidget* b) {
    auto* w = new QWidget(fraBilgiler);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(b);
    return w;
  };
  g->addWidget(cift(s.derece, s.kademe), 2, 3);
  g->addWidget(s.gosterge, 2, 4);
  g->addWidget(cift(s.emekliDerece, s.emekliKademe), 2, 5);
  g->addWidget(s.emekliGosterge, 2, 6);
  g->addWidget(s.kidem, 2, 7);
  // The kind under the title, where the row has room for its longest entry.
  g->addWidget(new QLabel(QStringLiteral(" Terfi Türü"), fraBilgiler), 3, 0);
  g->addWidget(s.tur, 3, 1, 1, 2);

  // The dates: promotion dates and start dates of the three kinds.
  const QStringList turler{QStringLiteral(" Fiili Terfi"), QStringLiteral(" Emekli Terfi"), QStringLiteral(" Kıdem Terfi")};
  for (int i = 0; i < 3; ++i) g->addWidget(new QLabel(turler[i], fraBilgiler), 3, 3 + 2 * i);
  g->addWidget(new QLabel(QStringLiteral("Terfi Tarihi"), fraBilgiler), 4, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("İlk Başlangıç"), fraBilgiler), 5, 1, 1, 2);
  g->addWidget(s.tarFiili, 4, 3);
  g->addWidget(s.tarEmekli, 4, 5);
  g->addWidget(s.tarKidem, 4, 7);
  const char* baslangicAdlari[] = {"W_Per_FiiliTerfi_Tarihi", "W_Per_EmekliTerfi_Tarihi", "W_Per_KidemTerfi_Tarihi"};
  // Column 3 + 2 * i gives 3, 5 and 7, which puts each start date right under the promotion date
  // of the same kind in row 4.
  for (int i = 0; i < 3; ++i) {
    auto* t = new ui::MaskedDateEdit(fraBilgiler);
    t->setObjectName(QString::fromLatin1(baslangicAdlari[i]));
    t->setLeaveTest(true);
    t->setEnabled(haklar_.yazma);
    TerfiEkrani::TamGenislik(t);
    baslangiclar_[size_t(i)] = t;
    g->addWidget(t, 5, 3 + 2 * i);
    TerfiEkrani::Birakildiginda(t, [this, i] { baslangicBirakildi(i); });
  }

  chkTerfiMaasta_ = new QCheckBox(QStringLiteral("Terfi Maaşta Yapılsın"), fraBilgiler);
  chkTerfiMaasta_->setObjectName(QStringLiteral("chkTerfiMaasta"));
  chk_FarkliTerfi_ = new QCheckBox(QStringLiteral("Farklı Terfiler Var"), fraBilgiler);
  chk_FarkliTerfi_->setObjectName(QStringLiteral("chk_FarkliTerfi"));
  chkBitisVar_ = new QCheckBox(QStringLiteral("Terfiyi Bir Sonraki Terfi Tarihine Kadar Yap"), fraBilgiler);
  chkBitisVar_->setObjectName(QStringLiteral("chkBitisVar"));
  cmd_TerfiDetayi_ = ui::namedButton(fraBilgiler, QStringLiteral("cmd_TerfiDetayi"), QStringLiteral("Terfi Detayı"));
  cmd_TerfiDetayi_->setEnabled(false);
  auto* secenekler = new QHBoxLayout;
  for (QCheckBox* k : {chkTerfiMaasta_, chk_FarkliTerfi_, chkBitisVar_}) {
    k->setEnabled(haklar_.yazma);
    secenekler->addWidget(k);
    connect(k, &QCheckBox::clicked, this, [this] {
      // One handler serves all three options, so the detail button is set from chk_FarkliTerfi_
      // whichever was clicked. It comes before the store, whose reload sets it again from the
      // stored plan.
      cmd_TerfiDetayi_->setEnabled(chk_FarkliTerfi_->isChecked());
      if (!yukleniyor_) TerfiPlaniKaydet();
    });
  }
  secenekler->addStretch(1);
  secenekler->addWidget(cmd_TerfiDetayi_);
  g->addLayout(secenekler, 6, 0, 1, 9);

  // The title list: an empty choice takes the old title back.
  connect(W_Per_Gorevi_, &QComboBox::activated, this, [this] {
    if (yukleniyor_) return;
    // Falls back to the old title before the plan is stored, so that clearing the box means "title
    // unchanged".
    if (W_Per_Gorevi_->currentText().trimmed().isEmpty())
      W_Per_Gorevi_->setCurrentIndex(Genel_Module_1::FindListIndex(W_Per_Gorevi_, txtEskiGorev_->text()));
    TerfiPlaniKaydet();
  });
  connect(txtYeniMakam_, &QLineEdit::editingFinished, this, [this] {
    if (!yukleniyor_ && txtYeniMakam_->isModified()) TerfiPlaniKaydet();
  });
  connect(cmd_TerfiDetayi_, &QPushButton::clicked, this, [this] {
    txtAdiSoyadi_->setText(PerAdiSoyadi_);
    ui::showPanel(fraTerfiDetay_, cmd_TerfiDetayi_);
  });
  return fraBilgiler;
}

QWidget* frmTerfi::detayPaneliniKur() {
  fraTerfiDetay_ = new QGroupBox(this);
  fraTerfiDetay_->setObjectName(QStringLiteral("fraTerfiDetay"));
  auto* g = new QGridLayout(fraTerfiDetay_);
  txtAdiSoyadi_ = new QLabel(fraTerfiDetay_);
  txtAdiSoyadi_->setObjectName(QStringLiteral("txtAdiSoyadi"));
  g->addWidget(txtAdiSoyadi_, 0, 0, 1, 10);
  const QStringList basliklar{QStringLiteral(" Terfi Türü"),      QStringLiteral(" Fiili Dr/Kd"),
                              QStringLiteral(" Fiili Gös/EkGös"), QStringLiteral(" Emekli Dr/Kd"),
                              QStringLiteral(" Em.Gös/EkGös"),    QStringLiteral(" Kıdem Yılı"),
                              QStringLiteral(" Fiili Terfi Tarihi"), QStringLiteral(" Em. Terfi Tarihi"),
                              QStringLiteral(" Kıdem Terfi Tar.")};
  for (int i = 0; i < basliklar.size(); ++i) g->addWidget(new QLabel(basliklar[i], fraTerfiDetay_), 1, i + 1);
  g->addWidget(new QLabel(QStringLiteral("Eski "), fraTerfiDetay_), 2, 0);
  // Blank fillers for the old-values row, in the columns that have no old value: the promotion
  // kind and the three dates.
  const auto bos = [&](int i) {
    auto* e = TerfiEkrani::GosterimKutusu(fraTerfiDetay_, QStringLiteral("txtBos_%1").arg(i), 8);
    return e;
  };
  g->addWidget(bos(0), 2, 1);
  const auto eski = [&](std::array<QLineEdit*, 2>& k, const char* ad, int genislik) {
    k[1] = TerfiEkrani::GosterimKutusu(fraTerfiDetay_, QStringLiteral("%1_1").arg(QLatin1String(ad)), genislik);
    return k[1];
  };
  g->addWidget(eski(eskiDereceKademe_, "txtEskiFiiliDereceKademe", 6), 2, 2);
  g->addWidget(eski(eskiGosterge_, "txtEskiFiiliGostergeEkGosterge", 10), 2, 3);
  g->addWidget(eski(eskiEmekliDereceKademe_, "txtEskiEmekliDereceKademe", 6), 2, 4);
  g->addWidget(eski(eskiEmekliGosterge_, "txtEskiEmekliGostergeEkGosterge", 10), 2, 5);
  g->addWidget(eski(eskiKidem_, "txtEskiKidemYili", 3), 2, 6);
  for (int i = 1; i <= 3; ++i) g->addWidget(bos(i), 2, 6 + i);
  for (int n = 1; n <= Terfi::kSonSatir; ++n) {
    satirKutulari(n, fraTerfiDetay_);
    const Satir& s = satirlar_[size_t(n)];
    const int r = n + 2;
    g->addWidget(new QLabel(QStringLiteral("%1.Terfi").arg(n), fraTerfiDetay_), r, 0);
    g->addWidget(s.tur, r, 1);
    auto* dk = new QWidget(fraTerfiDetay_);
    auto* h = new QHBoxLayout(dk);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(s.derece);
    h->addWidget(s.kademe);
    g->addWidget(dk, r, 2);
    g->addWidget(s.gosterge, r, 3);
    auto* edk = new QWidget(fraTerfiDetay_);
    auto* eh = new QHBoxLayout(edk);
    eh->setContentsMargins(0, 0, 0, 0);
    eh->addWidget(s.emekliDerece);
    eh->addWidget(s.emekliKademe);
    g->addWidget(edk, r, 4);
    g->addWidget(s.emekliGosterge, r, 5);
    g->addWidget(s.kidem, r, 6);
    g->addWidget(s.tarFiili, r, 7);
    g->addWidget(s.tarEmekli, r, 8);
    g->addWidget(s.tarKidem, r, 9);
  }
  auto* hesapla = ui::namedButton(fraTerfiDetay_, QStringLiteral("cmdHesapla"), QStringLiteral("Hesapla"));
  auto* kapat = ui::namedButton(fraTerfiDetay_, QStringLiteral("cmdTerfiDetayKapat"), QStringLiteral("Kapat"));
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  alt->addWidget(hesapla);
  alt->addWidget(kapat);
  // The last line sits in row kSonSatir + 2, which makes this the first free row below it.
  g->addLayout(alt, Terfi::kSonSatir + 3, 0, 1, 10);
  // The same command as on the button panel: it calculates all ticked persons, not just the one
  // whose detail is open.
  connect(hesapla, &QPushButton::clicked, this, &frmTerfi::CmdHesaplat_Click);
  connect(kapat, &QPushButton::clicked, fraTerfiDetay_, &QWidget::hide);
  ui::makePanel(fraTerfiDetay_, QStringLiteral("Terfi Detayı"));
  fraTerfiDetay_->hide();
  return fraTerfiDetay_;
}

// ---- the person list and the person ----

void frmTerfi::PersonelListesiniDoldur() {
  // Reads the persons first and touches the table afterwards. When the read fails l stays empty
  // and so does the table; yukleme_ is emptied before the read, so no load of an earlier list
  // survives.
  QList<Terfi::TerfiKisisi> l;
  Komut::Calistir(kRutinOnEki + QStringLiteral("PersonelListesiniDoldur"),
                  [&] {
                    // The month's persons with the generation first: whatever moves a number after
                    // this is seen by the run and the delete.
                    yukleme_ = {};
                    yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().donem.Ay);
                    l = Terfi::PersonelListesi(durum().donem, chkTerfisiOlanlar_->isChecked());
                  },
                  Komut::HataDavranisi::Uyari, this);
  // PersonelTerfiYukle calls this with the flag already raised, so the earlier value is put back
  // at the end instead of false.
  const bool eski = yukleniyor_;
  yukleniyor_ = true;
  Sheet::UpdateBatch toplu(kisiTablosu_);
  kisiTablosu_.setMaxRows(0);
  for (const Terfi::TerfiKisisi& k : l) {
    // Rows start unticked, so rebuilding the list loses the ticks. That is why kListeYenilendi
    // asks for the person to be ticked again.
    const int r = secim_.satirEkle(false);
    kisiTablosu_.setTexts(r, kNo, {QString::number(k.no), k.ad, k.gorev});
    // The rate is kept as regional text with two decimals, and CmdHesaplat_Click turns it back
    // into an amount when it builds its request.
    kisiTablosu_.setTexts(r, kBesSirketi, {QString::number(k.besSirketi), k.besOrani.toRegionalText(2, false)});
  }
  yukleniyor_ = eski;
}

// Unsaved edits are settled while PerNo_ and d_ still belong to the old person, because the
// question names him and a Yes saves his rows. A refusal leaves him current and only moves the
// cursor back.
void frmTerfi::kisiyiSec(int satir) {
  if (!izgaraDegisiklikleriniBirak()) {
    // Back to the row of the current person.
    for (int r = 1; r <= kisiTablosu_.maxRows(); ++r)
      if (kisiTablosu_.text(r, kNo).toInt() == PerNo_) vspPersonel_->setActiveCell(r, vspPersonel_->activeCol());
    return;
  }
  satirinKisisi(satir);
  PersonelTerfiYukle();
}

// Sets the number, the name and kisi_ from a list row without loading anything. A row outside the
// table, such as row 1 of an empty list, gives number 0 and an empty person.
void frmTerfi::satirinKisisi(int satir) {
  if (satir >= 1 && satir <= kisiTablosu_.maxRows()) {
    PerNo_ = kisiTablosu_.text(satir, kNo).toInt();
    PerAdiSoyadi_ = kisiTablosu_.text(satir, kAdi).trimmed();
  } else {
    PerNo_ = 0;
    PerAdiSoyadi_.clear();
  }
  // The row's person: as the list loaded him (identity number, names) when its load and the row
  // agree; otherwise by the row's name alone.
  kisi_ = Cakisma::Kisi{PerNo_, ay_.Ay, {}, PerAdiSoyadi_, {}};
  // Only the first entry with this number is looked at. If the row shows number 12 with one name
  // and the load has another name under 12, the entry is not used and kisi_ keeps number, month
  // and the row's name without an identity number.
  for (const Cakisma::Kisi& k : yukleme_.kisiler) {
    if (k.siraNo != PerNo_) continue;
    if (Cakisma::AyniAd(k.adSoyad(), PerAdiSoyadi_)) kisi_ = k;
    break;
  }
  if (PerNo_ == 0) kisi_ = {};
}

// Empties the plan boxes of both panels but not the person list, the grids or d_. The caller must
// hold yukleniyor_, as PersonelTerfiYukle does.
void frmTerfi::bosalt() {
  for (QLineEdit* e : {txtEskiGorev_, txtEskiMakam_, txtYeniMakam_}) e->clear();
  for (auto* l : {&eskiDereceKademe_, &eskiGosterge_, &eskiEmekliDereceKademe_, &eskiEmekliGosterge_, &eskiKidem_})
    for (QLineEdit* e : *l) e->clear();
  for (Satir& s : satirlar_) {
    s.tur->setCurrentIndex(0);
    for (QLineEdit* e : {s.derece, s.kademe, s.emekliDerece, s.emekliKademe, s.kidem, s.gosterge, s.emekliGosterge})
      e->clear();
    for (ui::MaskedDateEdit* t : {s.tarFiili, s.tarEmekli, s.tarKidem}) t->clearDate();
  }
  for (ui::MaskedDateEdit* t : baslangiclar_) t->clearDate();
  W_Per_Gorevi_->setCurrentIndex(0);
  for (QCheckBox* k : {chkTerfiMaasta_, chk_FarkliTerfi_, chkBitisVar_}) k->setChecked(false);
}

// The fields need both the write right and a loaded person. Without d_ there is nothing a plan
// could be stored against, and TerfiPlaniKaydet would return at once.
void frmTerfi::planKutulariniAc() {
  const bool acik = haklar_.yazma && d_.has_value();
  for (const Satir& s : satirlar_)
    for (QWidget* w : std::initializer_list<QWidget*>{s.tur, s.derece, s.kademe, s.emekliDerece, s.emekliKademe, s.kidem,
                                                      s.tarFiili, s.tarEmekli, s.tarKidem})
      w->setEnabled(acik);
  for (QWidget* w : std::initializer_list<QWidget*>{W_Per_Gorevi_, txtYeniMakam_, chkTerfiMaasta_, chk_FarkliTerfi_,
                                                    chkBitisVar_})
    w->setEnabled(acik);
  for (ui::MaskedDateEdit* t : baslangiclar_) t->setEnabled(acik);
}

// Fills plan line n; d_ must be set, since it is dereferenced. The line shows its own grades and
// steps, while everything else that goes into the indicators comes from the person.
void frmTerfi::gosterSatir(int n, const Terfi::TerfiSatiri& s) {
  Satir& k = satirlar_[size_t(n)];
  const QString baslik = genelmodule::TerfiTuruAciklama(s.Tur);
  // findText gives -1 for a caption the box does not have; the lower limit turns that into the
  // empty entry at index 0.
  k.tur->setCurrentIndex(baslik.isEmpty() ? 0 : std::max(0, k.tur->findText(baslik)));
  k.tarFiili->setDate(Terfi::TarihOku(s.TarFiili));
  k.tarEmekli->setDate(Terfi::TarihOku(s.TarEmekli));
  k.tarKidem->setDate(Terfi::TarihOku(s.TarKidem));
  k.derece->setText(TerfiEkrani::SayiMetni(s.YeniDerece));
  k.kademe->setText(TerfiEkrani::SayiMetni(s.YeniKademe));
  k.emekliDerece->setText(TerfiEkrani::SayiMetni(s.YeniEmekliDerece));
  k.emekliKademe->setText(TerfiEkrani::SayiMetni(s.YeniEmekliKademe));
  k.kidem->setText(TerfiEkrani::SayiMetni(s.YeniKidemYili));
  // The line's indicators from its own values.
  Terfi::TerfiDurumu t = *d_;
  // t is a copy, so the values of this line do not get into d_->Yeni, which all the lines share.
  t.Yeni.Derece = s.YeniDerece;
  t.Yeni.Kademe = s.YeniKademe;
  t.Yeni.EmekliDerece = s.YeniEmekliDerece;
  t.Yeni.EmekliKademe = s.YeniEmekliKademe;
  Terfi::YeniGostergeleriHesapla(ay_, t);
  k.gosterge->setText(Terfi::CiftMetni(t.Yeni.Gosterge, t.Yeni.EkGosterge));
  k.emekliGosterge->setText(Terfi::CiftMetni(t.Yeni.EmekliGosterge, t.Yeni.EmekliEkGosterge));
  // From here on the boxes count as untouched, so leaving one without typing does not store the
  // plan.
  for (QLineEdit* e : {k.derece, k.kademe, k.emekliDerece, k.emekliKademe, k.kidem}) e->setModified(false);
}

// Loads the person in kisi_ and redraws the whole screen from storage. Kalsin keeps the list, the
// other choices read it anew, and IlkKisiyle also moves to its first row. Because unsaved grid
// rows are overwritten, callers either settle them first or, like TerfiPlaniKaydet, carry them
// across.
void frmTerfi::PersonelTerfiYukle(Liste liste) {
  const bool eski = yukleniyor_;
  yukleniyor_ = true;
  bosalt();
  // Dropped before the read, so that a failed load leaves the screen without a person rather than
  // with the previous one's data behind empty boxes.
  d_.reset();
  bool listeOkundu = false;
  if (liste != Liste::Kalsin) {
    PersonelListesiniDoldur();
    listeOkundu = true;
    // Must come before the read below, which looks for whoever kisi_ names.
    if (liste == Liste::IlkKisiyle) satirinKisisi(1);
  }
  QList<Terfi::TerfiSonucu> sonuclar;
  Numaralama::KisiYeri yer;
  const QString rutin = kRutinOnEki + QStringLiteral("PersonelTerfiYukle");
  const bool yuklendi = Komut::Calistir(rutin, [&] {
    // The person on the screen, wherever his number is now.
    yer = Numaralama::KisiyiYenidenYukle(durum().BordroDb, kisi_, [&](qint32 no) {
      d_ = Terfi::PersonelTerfiYukle(ay_, durum().BordroDb, no, PerAdiSoyadi_);
      sonuclar = Terfi::SonuclariOku(durum().BordroDb, no, durum().CalismaYili.trimmed(), durum().AktifAy);
      // The person's load is returned in either case: from d_ when promotion data was found,
      // otherwise read on its own, so he can be identified even without such data.
      return d_ ? d_->Yukleme : Numaralama::KisiYukle(durum().BordroDb, no, ay_.Ay);
    }, rutin);
  }, Komut::HataDavranisi::Uyari, this);
  // The failure may have come after d_ was already filled, for instance while reading the results.
  // Half a load is not shown.
  if (!yuklendi) {
    d_.reset();
    sonuclar.clear();
  }
  // Handles a person whose number is no longer the one the screen had. With a new number the
  // screen follows him and takes his name from the load; without one his results are dropped and
  // kisiyiIzle clears him.
  if (yer.kaydi()) {
    if (yer.no && d_ && !d_->Yukleme.kisiler.isEmpty()) PerAdiSoyadi_ = d_->Yukleme.kisiler.front().adSoyad();
    if (d_) d_->AdSoyad = PerAdiSoyadi_;
    if (!yer.no) sonuclar.clear();
    kisiyiIzle(yer);
    // The list's numbers moved too: it is read anew and shows him where he is now.
    if (!listeOkundu) PersonelListesiniDoldur();
  }
  // The next reload looks for the person as he was just read, which carries more than the number
  // and name taken from a list row.
  if (d_ && !d_->Yukleme.kisiler.isEmpty()) kisi_ = d_->Yukleme.kisiler.front();
  // The cursor on his row.
  for (int r = 1; r <= kisiTablosu_.maxRows(); ++r)
    if (PerNo_ > 0 && kisiTablosu_.text(r, kNo).toInt() == PerNo_ && vspPersonel_->activeRow() != r)
      vspPersonel_->setActiveCell(r, std::max<int>(kNo, vspPersonel_->activeCol()));
  txtAdiSoyadi_->setText(PerAdiSoyadi_);
  if (d_) {
    const Terfi::Degerler& e = d_->Eski;
    txtEskiGorev_->setText(e.Unvan);
    txtEskiMakam_->setText(TerfiEkrani::SayiMetni(e.Makam));
    // Index 0 is the plan panel, index 1 the detail panel.
    for (int i = 0; i < 2; ++i) {
      eskiDereceKademe_[size_t(i)]->setText(Terfi::DereceKademeMetni(e.Derece, e.Kademe));
      eskiGosterge_[size_t(i)]->setText(Terfi::CiftMetni(e.Gosterge, e.EkGosterge));
      eskiEmekliDereceKademe_[size_t(i)]->setText(Terfi::DereceKademeMetni(e.EmekliDerece, e.EmekliKademe));
      eskiEmekliGosterge_[size_t(i)]->setText(Terfi::CiftMetni(e.EmekliGosterge, e.EmekliEkGosterge));
      eskiKidem_[size_t(i)]->setText(TerfiEkrani::SayiMetni(e.KidemYili));
    }
    // The new title: a stored title the duty list lacks is shown as it is.
    const QString unvan = d_->Yeni.Unvan;
    if (!unvan.isEmpty() && W_Per_Gorevi_->findText(unvan) < 0) W_Per_Gorevi_->addItem(unvan);
    W_Per_Gorevi_->setCurrentIndex(unvan.isEmpty() ? 0 : W_Per_Gorevi_->findText(unvan));
    txtYeniMakam_->setText(TerfiEkrani::SayiMetni(d_->Yeni.Makam));
    chkTerfiMaasta_->setChecked(d_->MaastaHesapla);
    chk_FarkliTerfi_->setChecked(d_->FarkliTerfiVar);
    chkBitisVar_->setChecked(d_->BitisVar);
    // Without a stored plan the start dates stay empty, as bosalt left them.
    if (d_->Plan) {
      baslangiclar_[0]->setDate(d_->Plan->FiiliBasTar);
      baslangiclar_[1]->setDate(d_->Plan->EmekliBasTar);
      baslangiclar_[2]->setDate(d_->Plan->KidemBasTar);
    }
    for (int n = 0; n <= Terfi::kSonSatir; ++n) gosterSatir(n, Terfi::SatirDegerleri(*d_, n));
  }
  // setChecked does not send clicked, so the handler that normally sets this button has not run
  // during the load.
  cmd_TerfiDetayi_->setEnabled(chk_FarkliTerfi_->isChecked());
  planKutulariniAc();
  txtYeniMakam_->setModified(false);
  izgaralar_->goster(sonuclar);
  // The grids now show stored rows. A caller that puts unsaved rows back afterwards has to raise
  // the mark again.
  izgaraDegisti_ = false;
  yukleniyor_ = eski;
  // Comes last, when the boxes are already empty and yukleniyor_ is back to its earlier value, so
  // the message stands over a finished screen.
  if (yer.kaydi() && !yer.no) ui::warning(yer.yokMetni(), QStringLiteral("Uyarı"), this);
}

// Takes over the new number, or, when there is none, clears d_, number, name and kisi_ together so
// that no later command works with a person who is gone.
void frmTerfi::kisiyiIzle(const Numaralama::KisiYeri& yer) {
  if (yer.no) {
    PerNo_ = *yer.no;
  } else {
    d_.reset();
    PerNo_ = 0;
    PerAdiSoyadi_.clear();
    kisi_ = {};
  }
}

// ---- the plan ----

Terfi::PanelDegerleri frmTerfi::paneller() const {
  // Collects the raw texts of both panels, dates included as masked text. Nothing is checked or
  // converted here; Terfi::PanelPlani does that and may refuse the input.
  Terfi::PanelDegerleri p;
  p.unvan = W_Per_Gorevi_->currentText().trimmed();
  p.makam = txtYeniMakam_->text();
  p.maasta = chkTerfiMaasta_->isChecked();
  p.farkli = chk_FarkliTerfi_->isChecked();
  p.bitis = chkBitisVar_->isChecked();
  p.fiiliBas = baslangiclar_[0]->maskedText();
  p.emekliBas = baslangiclar_[1]->maskedText();
  p.kidemBas = baslangiclar_[2]->maskedText();
  for (int n = 0; n <= Terfi::kSonSatir; ++n) {
    const Satir& s = satirlar_[size_t(n)];
    // Filled by position, so the order must match the fields of the line type in
    // Terfi::PanelDegerleri.
    p.satirlar[size_t(n)] = {s.tur->currentText(),  s.derece->text(),   s.kademe->text(),
                             s.emekliDerece->text(), s.emekliKademe->text(), s.kidem->text(),
                             s.tarFiili->maskedText(), s.tarEmekli->maskedText(), s.tarKidem->maskedText()};
  }
  return p;
}

// Stores the whole plan from both panels and returns whether that worked. The screen is reloaded
// in either case, so refused input gives way to the stored values and accepted input comes back as
// it was stored.
bool frmTerfi::TerfiPlaniKaydet() {
  if (!d_ || !davranis_->requireWriteRight()) return false;
  bool tamam = false;
  // Two kinds of failure meet here: PanelPlani throws IsHatasi outside Komut::Calistir and is
  // caught below, while errors of the write are handled by Komut::Calistir and come back as false.
  try {
    const Terfi::TerfiPlani plan = Terfi::PanelPlani(ay_, *d_, PerAdiSoyadi_, paneller());
    tamam = Komut::Calistir(kRutinOnEki + QStringLiteral("TerfiPlaniKaydet"),
                            [&] { Terfi::PlanYaz(durum().BordroDb, d_->Yukleme, plan, Terfi::PlanKapsami::Tumu); },
                            Komut::HataDavranisi::Uyari, this);
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
  }
  // The panels show what is stored (and what was refused goes back to it).
  const bool izgara = izgaraDegisti_;
  // Must be taken before the reload, which replaces the grid rows with the stored ones.
  const QList<Terfi::TerfiSonucu> satirlar = izgaralar_->satirlar();
  PersonelTerfiYukle();
  if (izgara) {
    // The grids keep their unsaved edits.
    izgaralar_->geriYukle(satirlar);
    // The reload cleared the mark and geriYukle emits no signal, so without this line the restored
    // edits could be lost without a question.
    izgaraDegisti_ = true;
  }
  return tamam;
}

void frmTerfi::baslangicBirakildi(int tur) {
  if (yukleniyor_ || !d_) return;
  ui::MaskedDateEdit* b = baslangiclar_[size_t(tur)];
  const auto tarih = [&](const Satir& s) {
    return tur == 0 ? s.tarFiili : tur == 1 ? s.tarEmekli : s.tarKidem;
  };
  const std::optional<Terfi::BaslangicBirakma> s =
      Terfi::BaslangicTarihiBirakildi(b->maskedText(), tarih(satirlar_[0])->maskedText(), durum().donem.yil());
  if (!s) return;  // the box's leave test told the user and keeps the focus there
  // Evaluated before the dates are set, because it needs the user's state of the boxes. An
  // untouched start date still leads to a store when the promotion date worked out from it differs
  // from the one shown.
  const bool degisti = b->isModified() || tarih(satirlar_[0])->maskedText() != s->terfiTarihi;
  const bool eski = yukleniyor_;
  yukleniyor_ = true;
  b->setDate(Terfi::TarihOku(s->baslangic));
  tarih(satirlar_[0])->setDate(Terfi::TarihOku(s->terfiTarihi));
  tarih(satirlar_[1])->setDate(Terfi::TarihOku(s->terfiTarihi));
  yukleniyor_ = eski;
  if (degisti) TerfiPlaniKaydet();
}

void frmTerfi::terfiTarihiBirakildi(int n, int tur) {
  if (yukleniyor_ || !d_) return;
  const auto tarih = [&](const Satir& s) {
    return tur == 0 ? s.tarFiili : tur == 1 ? s.tarEmekli : s.tarKidem;
  };
  ui::MaskedDateEdit* kutu = tarih(satirlar_[size_t(n)]);
  // Leaving a date that was not typed into changes nothing, so no plan is written.
  if (!kutu->isModified()) return;
  const QString metin = n <= 1 ? Terfi::TerfiTarihiBirakildi(kutu->maskedText(),
                                                               baslangiclar_[size_t(tur)]->maskedText(),
                                                               durum().donem.yil())
                               : Terfi::MaskeMetni(kutu->maskedText());
  const bool eski = yukleniyor_;
  // Raised because setDate on these boxes is the code's own doing and must not be handled as
  // another date left by the user.
  yukleniyor_ = true;
  kutu->setDate(Terfi::TarihOku(metin));
  // The main line and detail line 1 always carry the same dates.
  if (n <= 1) tarih(satirlar_[size_t(1 - n)])->setDate(Terfi::TarihOku(metin));
  yukleniyor_ = eski;
  TerfiPlaniKaydet();
}

// ---- commands ----

QList<qint32> frmTerfi::isaretliler() const {
  // The numbers are those of the time the list was read. They belong together with yukleme_, which
  // the delete gets along with them so that numbers moved since then can be noticed.
  QList<qint32> l;
  for (int r : secim_.isaretliSatirlar()) l << kisiTablosu_.text(r, kNo).toInt();
  return l;
}

// Returns true when the caller may go on and replace the grid rows. Cancel, which is also the
// default answer, gives false and leaves everything as it is.
bool frmTerfi::izgaraDegisiklikleriniBirak() {
  if (!izgaraDegisti_) return true;
  ui::MessageRequest soru;
  soru.text = QStringLiteral("%1 nolu personelin terfi sonuçlarında kaydedilmemiş değişiklikler var. Kaydedilsin mi?")
                  .arg(PerNo_);
  soru.title = QStringLiteral("Dikkat !");
  soru.icon = ui::Icon::Question;
  soru.buttons = ui::Buttons::YesNoCancel;
  soru.defaultAnswer = ui::Answer::Cancel;
  switch (ui::showMessage(soru, this)) {
    case ui::Answer::Yes:
      // A save that fails counts as a refusal, so the edits stay on the screen instead of being
      // overwritten by the caller's next load.
      return CmdKaydet_Click();
    case ui::Answer::No:
      // Only the mark is dropped; the edited rows remain visible until the caller loads again.
      izgaraDegisti_ = false;
      return true;
    default:
      return false;
  }
}

// Calculates the ticked persons in a background job, then reloads the current one. The order is
// fixed: store a pending field, settle grid edits, copy the request out of the table, run, reload,
// report.
void frmTerfi::CmdHesaplat_Click() {
  if (ilerleme_->calisiyor() || !davranis_->requireWriteRight()) return;
  // A field being edited is stored first.
  if (QWidget* odak = focusWidget()) {
    // A shortcut key such as that of "&Hesapla" can start this while the cursor is still in a box,
    // so editingFinished has not come yet. Sending it here runs the box's own handler, which
    // stores the plan the calculation is to use.
    if (auto* e = qobject_cast<QLineEdit*>(odak); e && e->isModified() && isAncestorOf(e)) emit e->editingFinished();
  }
  if (!izgaraDegisiklikleriniBirak()) return;
  Terfi::HesapIstegi istek;
  istek.ilkAyArtisVar = Terfi::IlkAyArtisVar();
  // Goes along so that the run can recognise persons whose numbers have moved since the list was
  // read; they come back in rapor.gecilenler.
  istek.yukleme = yukleme_;
  for (int r : secim_.isaretliSatirlar())
    istek.kisiler << Terfi::HesapKisisi{kisiTablosu_.text(r, kNo).toInt(), kisiTablosu_.text(r, kAdi).trimmed(),
                                        kisiTablosu_.text(r, kBesSirketi).toInt(),
                                        MGenel::NullToCurrency(kisiTablosu_.text(r, kBesOrani))};
  bool tamam = false;
  Terfi::HesapRaporu rapor;
  // With nobody ticked the run is skipped, tamam stays false, and the method just reloads the
  // current person without a report.
  if (!istek.kisiler.isEmpty()) {
    // Copied before the job starts, so the worker opens its connections for this month from its
    // own value and does not consult durum().
    const Donem donem = durum().donem;
    mvx::arkaplan::EsZamanliIlerleme ilerleme;
    mvx::arkaplan::ArkaPlanIsi is;
    auto* butonu = findChild<QPushButton*>(QStringLiteral("CmdHesaplat"));
    // The job and the window meet only in ilerleme: the worker reports progress there, and a timer
    // in the window reads it every 100 ms and passes a cancel request back.
    ilerleme_->calistir(butonu, [&] {
      QTimer saat;
      connect(&saat, &QTimer::timeout, this, [&] {
        const mvx::arkaplan::EsZamanliIlerleme::Durum a = ilerleme.anlik();
        ilerleme_->kisi(a.kisiMetni, a.kisiOrani);
        // Cancelling is a request to the worker; the window still waits for the job to end in
        // is.bekle().
        if (ilerleme_->iptalIstendi()) ilerleme.durdur();
      });
      saat.start(100);
      is.baslat([&] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        rapor = Terfi::CmdHesaplat(b.donem(), istek, ilerleme);
      });
      // The job works on istek, rapor and ilerleme by reference. It must have ended before rapor
      // is read below and before these locals go out of scope.
      is.bekle();
      saat.stop();
      return true;
    });
    // Brings an error from the job into Komut::Calistir, so it is shown like the errors of the
    // other commands and tamam becomes false.
    tamam = Komut::Calistir(kRutinOnEki + QStringLiteral("CmdHesaplat_Click"), [&] { is.hataVarsaAt(); },
                            Komut::HataDavranisi::Uyari, this);
    // After a failure rapor_ keeps the report of the last successful run.
    if (tamam) rapor_ = rapor;
  }
  // The person under the cursor with the fresh results; with persons passed over (their numbers
  // moved since the list was read) the list read anew, so that the officer can tick them where
  // they are now. The report comes after, over the screen as it now is.
  PersonelTerfiYukle(tamam && !rapor.gecilenler.isEmpty() ? Liste::Yenilensin : Liste::Kalsin);
  if (tamam && !rapor.metin(kListeYenilendi).isEmpty())
    ui::info(rapor.metin(kListeYenilendi), QStringLiteral("Terfi Hesabı"), this);
}

// Saves the grid rows of the current person and returns whether they were stored;
// izgaraDegisiklikleriniBirak relies on that answer. It needs d_, so nothing can be saved while no
// person is loaded.
bool frmTerfi::CmdKaydet_Click() {
  if (!davranis_->requireWriteRight()) return false;
  if (!d_) return false;
  bool tamam = false;
  try {
    // Grid order with the empty rows included, so each row's position in the list is still its
    // grid row.
    const QList<Terfi::TerfiSonucu> satirlar = izgaralar_->satirlar();
    tamam = Komut::Calistir(kRutinOnEki + QStringLiteral("CmdKaydet_Click"),
                            [&] { Terfi::SonuclariKaydet(ay_, durum().donem, *d_, satirlar); },
                            Komut::HataDavranisi::Uyari, this);
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), QStringLiteral("Uyarı"), this);
  }
  // After a failure neither the grids nor the mark are touched, so the user can correct the rows
  // and save again.
  if (!tamam) return false;
  izgaraDegisti_ = false;
  PersonelTerfiYukle();
  return true;
}

// Deletes this month's promotion differences for all ticked persons, after a question whose
// default is No. Without a tick it ends silently. The current person is reloaded afterwards
// whether or not he was among them.
void frmTerfi::cmdTerfiSil_Click() {
  if (!davranis_->requireWriteRight()) return;
  const QList<qint32> kisiler = isaretliler();
  if (kisiler.isEmpty()) return;
  ui::MessageRequest soru;
  soru.text = QStringLiteral("İşaretli %1 personelin bu ayki terfi farkları silinecek ve terfi işaretleri "
                             "kaldırılacak. Emin misiniz?")
                  .arg(kisiler.size());
  soru.title = QStringLiteral("Dikkat !");
  soru.icon = ui::Icon::Question;
  soru.buttons = ui::Buttons::YesNo;
  soru.defaultAnswer = ui::Answer::No;
  if (ui::showMessage(soru, this) != ui::Answer::Yes) return;
  Terfi::SilmeSonucu sonuc;
  // yukleme_ is the state in which the numbers were ticked; persons who no longer fit it are
  // returned in sonuc.gecilenler and reported below.
  const bool tamam = Komut::Calistir(kRutinOnEki + QStringLiteral("cmdTerfiSil_Click"),
                                     [&] { sonuc = Terfi::TerfileriSil(durum().donem, yukleme_, kisiler); },
                                     Komut::HataDavranisi::Uyari, this);
  izgaraDegisti_ = false;
  // The list is read anew only when persons were passed over, since that costs the ticks.
  // Otherwise it stays as it is and the user can go on with the same selection.
  PersonelTerfiYukle(tamam && !sonuc.gecilenler.isEmpty() ? Liste::Yenilensin : Liste::Kalsin);
  if (tamam && !sonuc.metin(kListeYenilendi).isEmpty())
    ui::warning(sonuc.metin(kListeYenilendi), QStringLiteral("Uyarı"), this);
}

void frmTerfi::cmdSatirEkle_Click() {
  // The grids do not check the right themselves, so it is tested before the call; the same holds
  // for deleting a row.
  if (!davranis_->requireWriteRight()) return;
  izgaralar_->satirEkle();
}

void frmTerfi::cmdSatirSil_Click() {
  if (!davranis_->requireWriteRight()) return;
  izgaralar_->satirSil(this);
}

// Every way of closing ends here. A running calculation is asked first, then the unsaved edits,
// and only when neither objects is the switch reset and the window closed.
void frmTerfi::closeEvent(QCloseEvent* olay) {
  // Comes before the question about edits, because saving or dropping rows makes no sense while
  // the job is still at work.
  if (ilerleme_->kapanisiDurdur(olay)) return;
  if (!izgaraDegisiklikleriniBirak()) {
    olay->ignore();
    return;
  }
  Terfi::setIlkAyArtisVar(true);
  QDialog::closeEvent(olay);
}
