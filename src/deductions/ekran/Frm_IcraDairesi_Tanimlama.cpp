/*
 * Maintains a list of offices kept in SabitDb, with edit boxes above, a grid below and a separate
 * panel for renaming. Yukle reads the list into daireler_ and the grid in the same order, and
 * Goster copies one entry into the boxes. The office's name is its key: gosterilen_ holds the
 * stored name that saving and deleting refer to, and yeni_ tells that the boxes hold an office not
 * stored yet. Saving and deleting end in a reload, while a rename patches the list, grid and boxes
 * in place. Clicking another row or starting a new entry first goes through kayitSor.
 */
#include "deductions/ekran/Frm_IcraDairesi_Tanimlama.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/NamedButton.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

// Builds a line edit that accepts `uzunluk` characters but is sized for at least 20. A length of 8
// still gets the width of 20, while 35 gets its own.
QLineEdit* kutu(const QString& ad, int uzunluk, QWidget* sahip) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setMaxLength(uzunluk);
  ui::fitWidthToCharacters(k, std::max(uzunluk, 20));
  return k;
}

}  // namespace

Frm_IcraDairesi_Tanimlama::Frm_IcraDairesi_Tanimlama(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Frm_IcraDairesi_Tanimlama"));
  setWindowTitle(kBaslik);

  auto* kutular = new QGridLayout;
  TXT_KODU_ = kutu(QStringLiteral("TXT_KODU"), 35, this);
  Text1_ = kutu(QStringLiteral("Text1"), 8, this);
  Text4_ = kutu(QStringLiteral("Text4"), 26, this);
  Text2_ = kutu(QStringLiteral("Text2"), 10, this);
  Text3_ = kutu(QStringLiteral("Text3"), 35, this);
  // The order of these pairs matches the grid columns and the order in which Kaydet fills a Daire,
  // so keep the three in step. The captions hold Turkish letters as UTF-8 bytes, hence fromUtf8
  // below.
  const std::pair<const char*, QLineEdit*> alanlar[] = {{" İcra Dairesi Adı", TXT_KODU_}, {" İcra Dairesi Kodu", Text1_},
                                                       {" İban No", Text4_},           {" Vergi No", Text2_},
                                                       {" Vergi Dairesi", Text3_}};
  for (int i = 0; i < 5; ++i) {
    kutular->addWidget(new QLabel(QString::fromUtf8(alanlar[i].first), this), i, 0);
    kutular->addWidget(alanlar[i].second, i, 1);
  }
  auto* adDegistir = mvx::ui::namedButton(this, QStringLiteral("CMD_KOD_DEGISTIR"), QStringLiteral("İcra Dairesi Adı Değiştirme"));
  kutular->addWidget(adDegistir, 0, 2);
  kutular->setColumnStretch(3, 1);

  SPR_DETAY_ = new mvx::grid::GridView(this);
  SPR_DETAY_->setObjectName(QStringLiteral("SPR_DETAY"));
  mvx::grid::Sheet& s = SPR_DETAY_->sheet();
  s.setMaxCols(5);
  s.setTexts(0, 1, {QStringLiteral("İcra Dairesi Adı"), QStringLiteral("İcra Dairesi Kodu"), QStringLiteral("İban No"),
                    QStringLiteral("Vergi No"), QStringLiteral("Vergi Dairesi")});
  s.setFormat(CellRange::all(), CellFormat::staticText());
  SPR_DETAY_->setOperationMode(mvx::grid::GridView::OperationMode::Row);
  SPR_DETAY_->setVisibleRowsHint(12);

  auto* yeni = mvx::ui::namedButton(this, QStringLiteral("Command2_0"), QStringLiteral("&Yeni Kayıt"));
  auto* sil = mvx::ui::namedButton(this, QStringLiteral("Command2_2"), QStringLiteral("Kayıt &Sil"));
  auto* kaydet = mvx::ui::namedButton(this, QStringLiteral("Command2_3"), QStringLiteral("&Kaydet"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("Command2_4"), QStringLiteral("&Çıkış (Esc)"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  for (QPushButton* b : {yeni, sil, kaydet, cikis}) dugmeler->addWidget(b);

  auto* ana = new QVBoxLayout(this);
  ana->addLayout(kutular);
  ana->addWidget(SPR_DETAY_, 1);
  ana->addLayout(dugmeler);

  // The rename panel.
  Frame14_ = new QGroupBox(QStringLiteral(" İCRA DAİRESİ ADI DEĞİŞTİRME "), this);
  Frame14_->setObjectName(QStringLiteral("Frame14"));
  auto* panel = new QGridLayout(Frame14_);
  Eski_kodu_ = kutu(QStringLiteral("Eski_kodu"), 35, Frame14_);
  Eski_kodu_->setReadOnly(true);
  Yeni_Kodu_ = kutu(QStringLiteral("Yeni_Kodu"), 35, Frame14_);
  panel->addWidget(new QLabel(QStringLiteral(" Eski İcra Dairesi Adı"), Frame14_), 0, 0);
  panel->addWidget(Eski_kodu_, 0, 1);
  panel->addWidget(new QLabel(QStringLiteral(" Yeni İcra Dairesi Adı"), Frame14_), 1, 0);
  panel->addWidget(Yeni_Kodu_, 1, 1);
  auto* tamam = mvx::ui::namedButton(Frame14_, QStringLiteral("Command11"), QStringLiteral("&Tamam"));
  auto* iptal = mvx::ui::namedButton(Frame14_, QStringLiteral("Command12"), QStringLiteral("&İptal"));
  auto* panelDugmeleri = new QHBoxLayout;
  panelDugmeleri->addStretch(1);
  panelDugmeleri->addWidget(tamam);
  panelDugmeleri->addWidget(iptal);
  panel->addLayout(panelDugmeleri, 2, 0, 1, 2);
  // The panel is a child of the dialog but belongs to none of its layouts, so it takes no room
  // while hidden.
  Frame14_->hide();
  ui::makePanel(Frame14_, QStringLiteral("İcra Dairesi Adı Değiştirme"), false);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->bindCaptionKeys();
  for (QLineEdit* k : {TXT_KODU_, Text1_, Text4_, Text2_, Text3_}) davranis_->trackChanges(k);
  davranis_->setSaveQuestion({kKayitSorusu, QString(), ui::Icon::Question, ui::Buttons::YesNoCancel, ui::Answer::Yes});
  davranis_->setSaveHandler([this] { return Kaydet(); });

  // Moves to the clicked office once unsaved changes are settled. Clicks on the heading, during
  // loading or on the office already shown do nothing; during a new entry a click on a row does go
  // on.
  connect(SPR_DETAY_, &mvx::grid::GridView::cellClicked, this, [this](int, int satir) {
    if (satir < 1 || davranis_->isLoading()) return;
    // The name is taken before the question, because the row number may point to another office
    // after a save.
    const QString ad = SPR_DETAY_->sheet().text(satir, 1);
    if (ad == gosterilen_ && !yeni_) return;
    // A save may reload the grid: rows are found again by name.
    auto satirBul = [this](const QString& aranan) {
      for (int r = 1; r <= SPR_DETAY_->sheet().maxRows(); ++r)
        if (SPR_DETAY_->sheet().text(r, 1) == aranan) return r;
      // Grid rows count from 1, so 0 means the name was not found and makes the `if` tests below
      // fail.
      return 0;
    };
    if (!kayitSor()) {
      // Staying on the office shown: so does the grid.
      ui::FormBehavior::LoadingGuard g(*davranis_);
      if (const int r = satirBul(gosterilen_)) SPR_DETAY_->setActiveCell(r, 1);
      return;
    }
    if (const int r = satirBul(ad)) {
      {
        ui::FormBehavior::LoadingGuard g(*davranis_);
        SPR_DETAY_->setActiveCell(r, 1);
      }
      Goster(r);
    }
  });
  connect(yeni, &QPushButton::clicked, this, &Frm_IcraDairesi_Tanimlama::YeniKayit);
  connect(sil, &QPushButton::clicked, this, &Frm_IcraDairesi_Tanimlama::Sil);
  connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  connect(adDegistir, &QPushButton::clicked, this, &Frm_IcraDairesi_Tanimlama::AdDegistirmePaneli);
  connect(tamam, &QPushButton::clicked, this, [this] { AdDegistir(); });
  connect(iptal, &QPushButton::clicked, Frame14_, &QWidget::hide);

  // Loading needs davranis_ and the grid, so it follows their set-up.
  Yukle();
  resize(900, 520);
  davranis_->centerOverMainWindow();
}

// Reloads the offices and selects the one named `goster`, or row 1 if the name is empty or not
// found. An empty list, also after a failed read, leads to a new entry instead.
void Frm_IcraDairesi_Tanimlama::Yukle(const QString& goster) {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  daireler_.clear();
  Komut::Calistir(QStringLiteral("Frm_IcraDairesi_Tanimlama:Form_Load"),
                  [&] { daireler_ = IcraDaireleri::Oku(durum().SabitDb); }, Komut::HataDavranisi::Uyari, this);
  mvx::grid::Sheet& s = SPR_DETAY_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // Starting from 0 rows and appending in list order keeps grid row r equal to daireler_ index r -
  // 1, which Goster depends on.
  s.setMaxRows(0);
  int secilen = daireler_.isEmpty() ? 0 : 1;
  for (const IcraDaireleri::Daire& d : daireler_) {
    const int r = s.appendRow();
    s.setTexts(r, 1, {d.adi, d.kodu, d.ibanNo, d.vergiNo, d.vergiDairesi});
    if (!goster.isEmpty() && d.adi == goster) secilen = r;
  }
  if (secilen > 0) {
    SPR_DETAY_->setActiveCell(secilen, 1);
    Goster(secilen);
  } else {
    YeniKayit();
  }
}

// Fills the boxes from daireler_, not from the grid: row 3 is entry 2. A row outside the list
// leaves the form as it is.
void Frm_IcraDairesi_Tanimlama::Goster(int satir) {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  if (satir < 1 || satir > daireler_.size()) return;
  const IcraDaireleri::Daire& d = daireler_.at(satir - 1);
  // From here on this stored name identifies the office for Kaydet and Sil.
  gosterilen_ = d.adi;
  yeni_ = false;
  TXT_KODU_->setText(d.adi);
  TXT_KODU_->setReadOnly(true);  // a name is changed through its own panel
  Text1_->setText(d.kodu);
  Text4_->setText(d.ibanNo);
  Text2_->setText(d.vergiNo);
  Text3_->setText(d.vergiDairesi);
  davranis_->setChanged(false);
}

// Returns true when the office in the boxes may be left. Otherwise the focus goes back to the name
// box and the caller must stop.
bool Frm_IcraDairesi_Tanimlama::kayitSor() {
  if (davranis_->confirmLeave()) return true;
  TXT_KODU_->setFocus();
  return false;
}

// Empties the form for an office not stored yet and opens the name box, which Goster locks. It is
// also reached from Yukle when the list is empty, so callers that reload clear the changed mark
// first to avoid a question here.
void Frm_IcraDairesi_Tanimlama::YeniKayit() {
  if (!kayitSor()) return;
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  gosterilen_.clear();
  yeni_ = true;
  for (QLineEdit* k : {TXT_KODU_, Text1_, Text4_, Text2_, Text3_}) k->clear();
  TXT_KODU_->setReadOnly(false);
  TXT_KODU_->setFocus();
  davranis_->setChanged(false);
}

// Stores the boxes and reloads the list. It is also the save handler of the leave question, so its
// result tells whether the save went through.
bool Frm_IcraDairesi_Tanimlama::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const IcraDaireleri::Daire d{TXT_KODU_->text(), Text1_->text(), Text4_->text(), Text2_->text(), Text3_->text()};
  bool tamam = false;
  Komut::Calistir(QStringLiteral("Frm_IcraDairesi_Tanimlama:Kaydet"), [&] {
    try {
      // An empty old name stands for a new office; otherwise the name shown says which one to
      // update. `tamam` is set only after the call returns, so both error paths leave it false.
      IcraDaireleri::Kaydet(durum().SabitDb, yeni_ ? QString() : gosterilen_, d);
      tamam = true;
    } catch (const IsHatasi& e) {
      // An IsHatasi without a routine name is shown here as a plain message, and the user goes
      // back to the name box. One with a routine name is thrown on to Komut::Calistir.
      if (!e.rutin().isEmpty()) throw;
      ui::showMessage({e.mesaj(), QString(), ui::Icon::Warning}, this);
      TXT_KODU_->setFocus();
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  // Clearing the mark before the reload keeps YeniKayit, which Yukle may call, from asking about
  // data just saved.
  davranis_->setChanged(false);
  // The grid search compares names exactly, so a new name typed as " X " is looked for as "X". An
  // existing office keeps its name, as its box is read-only.
  Yukle(yeni_ ? d.adi.trimmed() : gosterilen_);
  return true;
}

// Deletes the office shown after a question whose preselected answer is No. A new entry has
// nothing stored, so the call ends there without a message.
void Frm_IcraDairesi_Tanimlama::Sil() {
  if (!davranis_->requireWriteRight()) return;
  if (yeni_ || gosterilen_.isEmpty()) return;
  if (ui::showMessage({QStringLiteral("\"%1\" icra dairesi silinsin mi?").arg(gosterilen_), QString(), ui::Icon::Question,
                       ui::Buttons::YesNo, ui::Answer::No},
                      this) != ui::Answer::Yes)
    return;
  if (!Komut::Calistir(QStringLiteral("Frm_IcraDairesi_Tanimlama:Sil"),
                       [&] { IcraDaireleri::Sil(durum().SabitDb, gosterilen_); }, Komut::HataDavranisi::Uyari, this))
    return;
  // Edits in the boxes belonged to the deleted office, so the mark goes before Yukle selects the
  // first remaining one or opens a new entry.
  davranis_->setChanged(false);
  Yukle();
}

// Opens the rename panel, or closes it if it is already visible. Both boxes start with the current
// name, so the user can edit it instead of typing it again.
void Frm_IcraDairesi_Tanimlama::AdDegistirmePaneli() {
  if (Frame14_->isVisible()) {
    Frame14_->hide();
    return;
  }
  Eski_kodu_->setText(TXT_KODU_->text());
  Yeni_Kodu_->setText(TXT_KODU_->text());
  // The button is a local of the constructor, so it is found by object name; the text here must
  // match the one given there.
  ui::showPanel(Frame14_, findChild<QPushButton*>(QStringLiteral("CMD_KOD_DEGISTIR")));
  Yeni_Kodu_->setFocus();
}

// Renames through IcraDaireleri with both database handles, then patches the form without a
// reload, because Yukle would refill the boxes from the database. A name of blanks only is refused
// before any database call.
bool Frm_IcraDairesi_Tanimlama::AdDegistir() {
  if (!davranis_->requireWriteRight()) return false;
  if (Yeni_Kodu_->text().trimmed().isEmpty()) {
    ui::showMessage({IcraDaireleri::kAdBos, QString(), ui::Icon::None}, this);
    Yeni_Kodu_->clear();
    Yeni_Kodu_->setFocus();
    return false;
  }
  bool tamam = false;
  Komut::Calistir(QStringLiteral("Frm_IcraDairesi_Tanimlama:Command11_Click"), [&] {
    try {
      IcraDaireleri::AdDegistir(durum().SabitDb, durum().BordroDb, Eski_kodu_->text(), Yeni_Kodu_->text());
      tamam = true;
    } catch (const IsHatasi& e) {
      // The same split as in Kaydet: messages without a routine name are shown here, the rest go
      // to Komut::Calistir. In both cases the panel stays open for another try.
      if (!e.rutin().isEmpty()) throw;
      ui::showMessage({e.mesaj(), QString(), ui::Icon::Warning}, this);
    }
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  Frame14_->hide();
  // The boxes' other edits stay as typed.
  const bool degisikti = davranis_->isChanged();
  const QString yeniAd = Yeni_Kodu_->text().trimmed();
  {
    // The guard keeps the new name in the box from counting as an edit, and the earlier mark is
    // put back afterwards.
    ui::FormBehavior::LoadingGuard g(*davranis_);
    // The list and the grid row are matched against the old name, so both must be changed before
    // gosterilen_ takes the new one.
    for (IcraDaireleri::Daire& d : daireler_)
      if (d.adi == gosterilen_) d.adi = yeniAd;
    const int r = SPR_DETAY_->activeRow();
    if (r >= 1 && SPR_DETAY_->sheet().text(r, 1) == gosterilen_) SPR_DETAY_->sheet().setText(r, 1, yeniAd);
    gosterilen_ = yeniAd;
    TXT_KODU_->setText(yeniAd);
  }
  davranis_->setChanged(degisikti);
  return true;
}

