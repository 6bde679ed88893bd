/*
 * A window for writing letters with field marks in them and printing them for chosen persons. It
 * has two pages in a stacked layout, the editor and the printing panel. The editor's document rt1_
 * is both the template and, during a preview, the merged text; onizleme_ tells which, and tasarim_
 * keeps the template as RTF meanwhile. Whatever loads, saves or prints must therefore close the
 * preview first. Printing takes the ticked rows of kisiler_ in their present order and merges the
 * template's plain text with each person's data.
 */
#include "freelists/ekran/serbest_rapor.h"

#include "common/durum/Durum.h"
#include "freelists/SerbestMektup.h"
#include "freelists/ar_serbest.h"
#include "freelists/ekran/SerbestEkranOrtak.h"
#include "platform/db/DbError.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/richtext/Rtf.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"

#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace mvx::serbest;
namespace ui = mvx::ui;
namespace grid = mvx::grid;

using SerbestEkran::dugme;

namespace {

QLineEdit* metinKutusu(QWidget* sahip, const char* ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(QString::fromLatin1(ad));
  return k;
}

// Adding icerik to the layout makes the group box its parent, whatever parent it was created with.
QGroupBox* cerceve(QWidget* sahip, const QString& baslik, QWidget* icerik) {
  auto* g = new QGroupBox(baslik, sahip);
  auto* l = new QVBoxLayout(g);
  l->addWidget(icerik);
  return g;
}

}  // namespace

serbest_rapor::serbest_rapor(const EkranIstegi& istek, QWidget* parent)
    : QWidget(parent, Qt::Window), haklar_(istek.haklar), kisiler_(0, 8) {
  setObjectName(kAd);
  // Closing the window deletes it, so a pointer kept elsewhere is dead after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Serbest Mektup Dizaynı"));

  // The editor frame.
  editor_ = new QWidget(this);
  rt1_ = new QTextEdit(editor_);
  rt1_->setObjectName(QStringLiteral("rt1"));
  rt1_->setAcceptRichText(true);
  // The right click then arrives as customContextMenuRequested, which opens MnuEkle_ below in
  // place of the standard menu.
  rt1_->setContextMenuPolicy(Qt::CustomContextMenu);
  rt1_->installEventFilter(this);
  CmbRaporAdi_ = new QComboBox(editor_);
  CmbRaporAdi_->setObjectName(QStringLiteral("CmbRaporAdi"));
  CmbRaporAdi_->setEditable(true);
  LstField_ = new QListWidget(editor_);
  LstField_->setObjectName(QStringLiteral("LstField"));
  LstField_->setMinimumWidth(290);
  MnuEkle_ = new QMenu(QStringLiteral("Ekle"), this);
  MnuEkle_->setObjectName(QStringLiteral("MnuEkle"));
  QMenu* MnuAlan = MnuEkle_->addMenu(QStringLiteral("Alan Ekle"));
  MnuAlan->setObjectName(QStringLiteral("MnuAlan"));
  QAction* MnuFont = MnuEkle_->addAction(QStringLiteral("Font Değiştir"));
  MnuFont->setObjectName(QStringLiteral("MnuFont"));

  auto* CmdYeni = dugme(editor_, "CmdYeni", QStringLiteral("Yeni &Rapor"));
  auto* CmdKaydet = dugme(editor_, "CmdKaydet", QStringLiteral("Kay&det"));
  auto* cmdSil = dugme(editor_, "cmdSil", QStringLiteral("&Sil !"));
  CmdGoster_ = dugme(editor_, "CmdGoster", QStringLiteral("Bilgileri Goster"));
  auto* CmdYaz = dugme(editor_, "CmdYaz", QStringLiteral("&Liste Al"));
  CmdCik_ = dugme(editor_, "CmdCik", QStringLiteral("Çı&kış (Esc)"));
  w_ogr_numarasi_ = metinKutusu(editor_, "w_ogr_numarasi");
  w_ogr_adi_ = metinKutusu(editor_, "w_ogr_adi");
  w_ogr_soyadi_ = metinKutusu(editor_, "w_ogr_soyadi");
  for (QLineEdit* k : {w_ogr_numarasi_, w_ogr_adi_, w_ogr_soyadi_}) k->installEventFilter(this);

  auto* sag = new QVBoxLayout;
  sag->addWidget(cerceve(editor_, QStringLiteral(" Rapor Seçimi"), CmbRaporAdi_));
  sag->addWidget(cerceve(editor_, QStringLiteral(" Bilgi Alanları"), LstField_), 1);
  auto* kisi = new QGridLayout;
  kisi->addWidget(new QLabel(QStringLiteral(" Numarası"), editor_), 0, 0);
  kisi->addWidget(w_ogr_numarasi_, 0, 1);
  kisi->addWidget(new QLabel(QStringLiteral(" Adı"), editor_), 1, 0);
  kisi->addWidget(w_ogr_adi_, 1, 1);
  kisi->addWidget(new QLabel(QStringLiteral(" Soyadı"), editor_), 2, 0);
  kisi->addWidget(w_ogr_soyadi_, 2, 1);
  sag->addLayout(kisi);
  for (QPushButton* b : {CmdYeni, CmdKaydet, cmdSil, CmdGoster_, CmdYaz, CmdCik_}) sag->addWidget(b);
  auto* ed = new QHBoxLayout(editor_);
  ed->addWidget(rt1_, 4);
  ed->addLayout(sag, 1);

  // The printing panel.
  FrameAna_ = new QGroupBox(QStringLiteral("Yazdırma"), this);
  FrameAna_->setObjectName(QStringLiteral("FrameAna"));
  // Row 0 is the header. The column numbers 1 to 8 in this order are used as bare numbers in
  // kisileriDoldur(), sirala() and Command5_Click().
  kisiler_.setTexts(0, 1, {QStringLiteral("Seç"), QStringLiteral("No"), QStringLiteral("Sınıf"),
                           QStringLiteral("Ad Soyad"), QStringLiteral("Personel no"), QStringLiteral("Saymanlık No"),
                           QStringLiteral("soyadı adı"), QStringLiteral("Görev Yeri")});
  kisiler_.setFormat(grid::CellRange::column(1), grid::CellFormat::check());
  // Leaves the tick as the one column the user can change.
  kisiler_.setLocked(grid::CellRange::columns(2, 8), true);
  // These columns are there for sirala(), which uses them as sort keys; the user does not see
  // them.
  for (int c : {5, 6, 7}) kisiler_.setColHidden(c, true);
  vaSpread1_ = new grid::GridView(FrameAna_);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1_->setSheet(&kisiler_);
  auto* Cmd_Isaretli = dugme(FrameAna_, "Cmd_Isaretli", QStringLiteral("Tümü İşaretli"));
  auto* Cmd_Isaretsiz = dugme(FrameAna_, "Cmd_Isaretsiz", QStringLiteral("Tümü İşaretsiz"));
  auto* siraCercevesi = new QGroupBox(QStringLiteral("Sıralama Türü"), FrameAna_);
  auto* sl = new QVBoxLayout(siraCercevesi);
  // The two arrays run in step, and the index is also the case number in sirala(): entry 3,
  // "Personel No", sorts by column 5. A new order here needs the same change there and in the
  // tests on secenekler_[3].
  const char* adlar[5] = {"Sira_ad", "sira_Kayit", "sira_soyadi", "sira_no", "Sira_Gorev"};
  const QString yazilar[5] = {QStringLiteral("Adı Soyadı"), QStringLiteral("Saymanlık No"), QStringLiteral("Soyadı Adı"),
                              QStringLiteral("Personel No"), QStringLiteral("Görev Yeri")};
  for (int i = 0; i < 5; ++i) {
    secenekler_[i] = new QRadioButton(yazilar[i], siraCercevesi);
    secenekler_[i]->setObjectName(QString::fromLatin1(adlar[i]));
    sl->addWidget(secenekler_[i]);
    // clicked is not sent by setChecked(), so the preset below marks an option without sorting.
    connect(secenekler_[i], &QRadioButton::clicked, this, [this, i] { sirala(i); });
  }
  secenekler_[3]->setChecked(true);
  w_baslangic_ = metinKutusu(FrameAna_, "w_baslangic");
  w_bitis_ = metinKutusu(FrameAna_, "w_bitis");
  auto* Command3 = dugme(FrameAna_, "Command3", QStringLiteral("&Göster"));
  auto* Command5 = dugme(FrameAna_, "Command5", QStringLiteral("&Liste Al"));
  auto* Command1 = dugme(FrameAna_, "Command1", QStringLiteral("Çı&kış (Esc)"));
  auto* panelSag = new QVBoxLayout;
  panelSag->addWidget(Cmd_Isaretli);
  panelSag->addWidget(Cmd_Isaretsiz);
  panelSag->addWidget(siraCercevesi);
  auto* aralik = new QGridLayout;
  aralik->addWidget(new QLabel(QStringLiteral(" Başlangıç Sıra"), FrameAna_), 0, 0);
  aralik->addWidget(w_baslangic_, 0, 1);
  aralik->addWidget(new QLabel(QStringLiteral(" Bitiş Sıra"), FrameAna_), 1, 0);
  aralik->addWidget(w_bitis_, 1, 1);
  panelSag->addLayout(aralik);
  panelSag->addWidget(Command3);
  panelSag->addStretch(1);
  panelSag->addWidget(Command5);
  panelSag->addWidget(Command1);
  auto* pl = new QHBoxLayout(FrameAna_);
  pl->addWidget(vaSpread1_, 4);
  pl->addLayout(panelSag, 1);

  // This must stay the window's own layout, since panelAcik() and the page changes cast layout()
  // to it. The page added first, the editor, is the one shown at the start.
  auto* yigin = new QStackedLayout(this);
  yigin->addWidget(editor_);
  yigin->addWidget(FrameAna_);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setKeyMoves(rt1_, ui::KeyMoves::None);
  // Esc goes back one step: from the printing panel to the editor, from the editor out of the
  // window.
  davranis_->setEscapeHandler([this] {
    if (panelAcik()) Command1_Click();
    else close();
  });

  // textActivated comes from a choice by the user, not from setCurrentIndex(), which is why the
  // constructor calls CmbRaporAdi_Click() itself for the first letter.
  connect(CmbRaporAdi_, &QComboBox::textActivated, this, &serbest_rapor::CmbRaporAdi_Click);
  connect(CmdYeni, &QPushButton::clicked, this, &serbest_rapor::CmdYeni_Click);
  connect(CmdKaydet, &QPushButton::clicked, this, &serbest_rapor::CmdKaydet_Click);
  connect(cmdSil, &QPushButton::clicked, this, &serbest_rapor::cmdSil_Click);
  connect(CmdGoster_, &QPushButton::clicked, this, &serbest_rapor::CmdGoster_Click);
  connect(CmdYaz, &QPushButton::clicked, this, &serbest_rapor::CmdYaz_Click);
  connect(CmdCik_, &QPushButton::clicked, this, &QWidget::close);
  connect(LstField_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { LstField_Click(LstField_->row(it)); });
  connect(rt1_, &QTextEdit::customContextMenuRequested, this,
          [this](const QPoint& p) { MnuEkle_->popup(rt1_->viewport()->mapToGlobal(p)); });
  connect(MnuFont, &QAction::triggered, this, [this] {
    QTextCursor c = rt1_->textCursor();
    if (!c.hasSelection()) {
      ui::showMessage({QStringLiteral("Lütfen değiştirmek istediğiniz alanı seçiniz !"), QString(), ui::Icon::None,
                       ui::Buttons::Ok},
                      this);
      return;
    }
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, c.charFormat().font(), this);
    if (!ok) return;
    // Starts from an empty format and sets just family, size, weight and slant, so merging leaves
    // the colour, underline and other properties of the selection as they were. The weight is
    // reduced to bold or normal.
    QTextCharFormat b;
    b.setFontFamilies({f.family()});
    b.setFontPointSize(f.pointSizeF());
    b.setFontWeight(f.bold() ? QFont::Bold : QFont::Normal);
    b.setFontItalic(f.italic());
    c.mergeCharFormat(b);
  });
  connect(Cmd_Isaretli, &QPushButton::clicked, this, &serbest_rapor::Cmd_Isaretli_Click);
  connect(Cmd_Isaretsiz, &QPushButton::clicked, this, &serbest_rapor::Cmd_Isaretsiz_Click);
  connect(Command3, &QPushButton::clicked, this, &serbest_rapor::Command3_Click);
  connect(Command5, &QPushButton::clicked, this, &serbest_rapor::Command5_Click);
  connect(Command1, &QPushButton::clicked, this, &serbest_rapor::Command1_Click);
  // Finishing the start field makes the range a single row: entering 5 ticks row 5. Setting the
  // end to 9 afterwards widens it to rows 5 to 9. That is why the end has to be filled in second.
  connect(w_baslangic_, &QLineEdit::editingFinished, this, [this] {
    w_bitis_->setText(w_baslangic_->text());
    Command3_Click();
  });
  connect(w_bitis_, &QLineEdit::editingFinished, this, &serbest_rapor::Command3_Click);

  // Loading: the fields, the letters, the first person and the person grid.
  ui::BusyCursor kum;
  // A database error is shown and the window goes on with whatever was loaded before it; the
  // letters are read after the block and so are still offered. The message belongs to istek.sahip
  // because this window is not on screen yet.
  try {
    const mvx::db::Database& db = durum().BordroDb;
    sutunlar_ = personelSutunlari(db);
    // One index i serves the list row, the menu entry and the column of sutunlar_, and
    // isaretEkle() turns it into the mark. The list must not be sorted or filtered on its own.
    for (int i = 0; i < sutunlar_.size(); ++i) {
      LstField_->addItem(sutunlar_.at(i));
      QAction* a = MnuAlan->addAction(sutunlar_.at(i));
      a->setObjectName(QStringLiteral("MnuField_%1").arg(i));
      connect(a, &QAction::triggered, this, [this, i] { MnuField_Click(i); });
    }
    onizlemeSatiri_ << onizlemeSatiri(db);
    kisileriDoldur();
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, istek.sahip);
  }
  CmbRaporAdi_->addItems(mektupAdlari(durum().ProgramYolu));
  if (CmbRaporAdi_->count() > 0) {
    CmbRaporAdi_->setCurrentIndex(0);
    // Loads the first letter, as the line above does not trigger it.
    CmbRaporAdi_Click(CmbRaporAdi_->currentText());
  } else {
    CmbRaporAdi_->setCurrentText(QString());
  }
  // After a failed load the row can be empty or short; the boxes then stay blank. Positions 0, 2
  // and 3 feed the number, the name and the surname.
  auto alan = [this](int i) { return onizlemeSatiri_.size() > i ? onizlemeSatiri_.at(i).toString() : QString(); };
  w_ogr_numarasi_->setText(alan(0));
  w_ogr_adi_->setText(alan(2));
  w_ogr_soyadi_->setText(alan(3));
}

serbest_rapor::~serbest_rapor() = default;

// The focus goes to the exit button, so the first keys typed do not land in the letter.
void serbest_rapor::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
  CmdCik_->setFocus();
}

bool serbest_rapor::panelAcik() const {
  return static_cast<QStackedLayout*>(layout())->currentWidget() == FrameAna_;
}

// During a preview key presses in rt1_ are swallowed, because the merged text is thrown away when
// the preview ends; Esc is let through so that the way out still works. F10 in one of the three
// person boxes hands that person to F10().
bool serbest_rapor::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (o == rt1_ && onizleme_ && k->key() != Qt::Key_Escape) return true;
    if ((o == w_ogr_numarasi_ || o == w_ogr_adi_ || o == w_ogr_soyadi_) && k->key() == Qt::Key_F10) {
      F10();
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

// Makes the person in the boxes the current one in the shared state. A number that cannot be read
// becomes 0, as toLong() gives.
void serbest_rapor::F10() {
  durum().AktifPersonelNo = w_ogr_numarasi_->text().trimmed().toLong();
  durum().AktifPersonelAdi = w_ogr_adi_->text();
  durum().AktifPersonelSoyadi = w_ogr_soyadi_->text();
}

// Rebuilds the grid from nothing, so earlier ticks are lost. The texts start at column 2: column 3
// gets an empty text, and the number is written twice, in 2 to be shown and in the hidden 5 to be
// sorted by. The tick cell is not filled, and Command5_Click() takes just "1" as ticked.
void serbest_rapor::kisileriDoldur() {
  grid::Sheet::UpdateBatch toplu(kisiler_);
  kisiler_.setMaxRows(0);
  for (const MektupKisisi& k : mektupKisileri(durum().BordroDb, durum().AktifAy)) {
    const int r = kisiler_.appendRow();
    kisiler_.setTexts(r, 2, {QString::number(k.no), QString(), k.adSoyad, QString::number(k.no), k.saymanlikNo,
                             k.soyadAd, k.gorevYeri});
  }
}

void serbest_rapor::CmbRaporAdi_Click(const QString& ad) {
  if (ad.isEmpty()) return;
  // The preview must end before the new letter is loaded; otherwise closing it later would put the
  // old template from tasarim_ over the new text.
  if (onizleme_) onizlemeyiKapat();
  QString hata;
  QTextDocument* belge = rt1_->document();
  // A failure is reported when hata has a text; without one the method ends silently.
  if (mektupYukle(durum().ProgramYolu, ad, *belge, &hata)) return;
  if (!hata.isEmpty()) ui::showMessage({hata, QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
}

// Clears the name together with the text, so CmdKaydet_Click() does nothing until a new name is
// given.
void serbest_rapor::CmdYeni_Click() {
  if (onizleme_) onizlemeyiKapat();
  CmbRaporAdi_->setCurrentText(QString());
  rt1_->clear();
  rt1_->setReadOnly(false);
}

void serbest_rapor::CmdKaydet_Click() {
  const QString ad = CmbRaporAdi_->currentText().trimmed();
  if (ad.isEmpty()) return;
  // Brings the template back first, so the marks are saved and not the values of the previewed
  // person.
  if (onizleme_) onizlemeyiKapat();
  if (const auto h = mektupKaydet(durum().ProgramYolu, ad, *rt1_->document(), haklar_.yazma))
    ui::showMessage({*h, QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
}

// The letter leaves the list once mektupSil() has succeeded; on an error text the list and the
// editor stay as they are. The name may be typed by hand, so it can be missing from the list, and
// then there is nothing to remove there.
void serbest_rapor::cmdSil_Click() {
  const QString ad = CmbRaporAdi_->currentText().trimmed();
  if (ad.isEmpty()) return;
  if (!ui::askYesNo(ad + QStringLiteral(" Adlı Mektubu\r\nGerçekten Silmek İstiyor musunuz?"),
                    QStringLiteral("Mektup Silme"), ui::Answer::Yes, this))
    return;
  if (const auto h = mektupSil(durum().ProgramYolu, ad, haklar_.yazma)) {
    ui::showMessage({*h, QString(), ui::Icon::None, ui::Buttons::Ok}, this);
    return;
  }
  const int i = CmbRaporAdi_->findText(ad);
  if (i >= 0) CmbRaporAdi_->removeItem(i);
  CmdYeni_Click();
}

// Adds the mark of a column to the template, at the end or at the cursor. It is refused during a
// preview, whose text is not the template, and for a negative index, which a list gives for an
// item it does not hold. Moving to the end also drops a selection; at the cursor, insertText()
// replaces the selected text by the mark.
void serbest_rapor::isaretEkle(int sutun, bool imlecte) {
  if (onizleme_ || sutun < 0) return;
  QTextCursor c = rt1_->textCursor();
  if (!imlecte) c.movePosition(QTextCursor::End);
  c.insertText(isaretMetni(sutun));
  rt1_->setTextCursor(c);
  rt1_->setFocus();
}

void serbest_rapor::LstField_Click(int sutun) { isaretEkle(sutun, false); }
void serbest_rapor::MnuField_Click(int sutun) { isaretEkle(sutun, true); }

// Works as a switch: the second click ends the preview. The template must be stored before
// belgeyiBirlestir() changes the same document, as there is no other copy to return to. With no
// sample row the text keeps its marks but is still locked.
void serbest_rapor::CmdGoster_Click() {
  if (onizleme_) {
    onizlemeyiKapat();
    return;
  }
  tasarim_ = mvx::richtext::writeRtf(*rt1_->document());
  onizleme_ = true;
  if (!onizlemeSatiri_.isEmpty()) belgeyiBirlestir(*rt1_->document(), onizlemeSatiri_);
  rt1_->setReadOnly(true);
  CmdGoster_->setText(QStringLiteral("Alanları Göster"));
}

// Puts the stored template back and unlocks the editor. It returns at once when no preview is on,
// since tasarim_ could then hold an older text that would replace the current one.
void serbest_rapor::onizlemeyiKapat() {
  if (!onizleme_) return;
  mvx::richtext::readRtf(tasarim_, *rt1_->document());
  rt1_->setReadOnly(false);
  onizleme_ = false;
  CmdGoster_->setText(QStringLiteral("Bilgileri Göster"));
}

// Opens the printing panel with the template in rt1_, because Command5_Click() takes its text from
// there and needs the marks. While the panel is open, onizleme_ means that a preview is to be
// resumed, not that merged text is showing.
void serbest_rapor::CmdYaz_Click() {
  const bool onizlemeVardi = onizleme_;
  onizlemeyiKapat();
  onizleme_ = onizlemeVardi;  // the panel's exit runs the preview again while the flag is on
  if (onizleme_) {
    rt1_->setReadOnly(false);
  }
  static_cast<QStackedLayout*>(layout())->setCurrentWidget(FrameAna_);
  if (secenekler_[3]->isChecked()) w_baslangic_->setFocus();
}

// The flag has to be cleared first: CmdGoster_Click() is a switch and would otherwise close the
// preview instead of building it again.
void serbest_rapor::Command1_Click() {
  static_cast<QStackedLayout*>(layout())->setCurrentWidget(editor_);
  if (onizleme_) {
    onizleme_ = false;
    CmdGoster_Click();
  }
}

// Rows count from 1, the header being row 0; "1" is the text Command5_Click() looks for.
void serbest_rapor::Cmd_Isaretli_Click() {
  for (int r = 1; r <= kisiler_.maxRows(); ++r) kisiler_.setText(r, 1, QStringLiteral("1"));
}

void serbest_rapor::Cmd_Isaretsiz_Click() {
  for (int r = 1; r <= kisiler_.maxRows(); ++r) kisiler_.setText(r, 1, QStringLiteral("0"));
}

// Maps the option to its key columns. Option 4 sorts by workplace and, within one workplace, by
// number. A value outside 0 to 4 leaves the order alone.
void serbest_rapor::sirala(int secenek) {
  QList<grid::Sheet::SortKey> anahtar;
  switch (secenek) {
    case 0: anahtar = {{4}}; break;
    case 1: anahtar = {{6}}; break;
    case 2: anahtar = {{7}}; break;
    case 3: anahtar = {{5}}; break;
    case 4: anahtar = {{8}, {5}}; break;
    default: return;
  }
  // Column 5 was filled with text; the integer format is set before sorting so that 9 can come
  // before 10, which as text would be the other way round.
  kisiler_.setFormat(grid::CellRange::column(5), grid::CellFormat::integer());
  kisiler_.sortRows(anahtar);
}

// Ticks a range by position in the present sort order, not by personnel number. If one of the
// boxes holds no whole number, or araligiIsaretle() gives no result, the ticks stay as they are.
// Otherwise each row is rewritten, so earlier ticks outside the range are lost. The result counts
// from 0: row 3 takes element 2.
void serbest_rapor::Command3_Click() {
  bool ok1 = false, ok2 = false;
  const int bas = w_baslangic_->text().trimmed().toInt(&ok1);
  const int bit = w_bitis_->text().trimmed().toInt(&ok2);
  if (!ok1 || !ok2) return;
  const auto isaret = araligiIsaretle(kisiler_.maxRows(), bas, bit);
  if (!isaret) return;
  for (int r = 1; r <= kisiler_.maxRows(); ++r)
    kisiler_.setText(r, 1, (*isaret)[size_t(r - 1)] ? QStringLiteral("1") : QStringLiteral("0"));
}

// Collects the numbers of the ticked rows from top to bottom, so the order of the grid is the
// order in which they are passed on. The letter goes along as plain text, that is, the words and
// marks without the fonts of the editor.
void serbest_rapor::Command5_Click() {
  yazdirilanlar_.clear();
  for (int r = 1; r <= kisiler_.maxRows(); ++r)
    if (kisiler_.text(r, 1) == QStringLiteral("1")) yazdirilanlar_ << kisiler_.text(r, 2).toLongLong();
  QStringList mektuplar;
  try {
    mektuplar = mektupMetinleri(durum().BordroDb, durum().AktifAy, yazdirilanlar_, rt1_->toPlainText());
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
    // Without the texts no report is opened; the panel stays with its ticks, so the user can try
    // again.
    return;
  }
  // The report is a local object given by reference, so it must outlive the viewer; exec() has to
  // return before the method ends.
  ar_serbest rapor(mektuplar);
  rpt::ReportViewer::exec(rapor, this);
}
