/*
 * Shows and edits the holiday marks of one school year in a grid of months by days. The marks live
 * in takvim_, and the grid is a painted copy of them: keys and clicks on the legend both end in
 * tusIsle, which changes takvim_, repaints the one cell and moves the cursor on. Loading and
 * rebuilding replace the marks as a whole and repaint through gridiYenile. Kaydet writes takvim_,
 * never the cell texts, so a change made to the grid alone would be lost.
 */
#include "shell/tanimlar/FrmTakvim.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgramLook.h"

using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::FormBehavior;
using Tanimlar::CalismaTakvimi;
using Tanimlar::TakvimTusu;

namespace {

// Column 1 holds the month captions, so day 1 stands in column 2, day 31 in column 32 and the
// total in column 33.
constexpr int kBaslikSutunu = 1;
constexpr int kToplamSutunu = Tanimlar::kTakvimGunSayisi + 2;  // 33
constexpr int gunSutunu(int gun) { return gun + 1; }
// Inverse of gunSutunu. The caption column gives 0 and the total column 32, both outside 1 to 31,
// which is how tusIsle recognises a column that is no day.
constexpr int sutunGunu(int sutun) { return sutun - 1; }

// Maps a mark's colour group to the cell background. Kilitli has the same colour as the locked
// cells set in the constructor, so the two must be changed together.
QColor arkaRenk(Tanimlar::IsaretRengi renk) {
  switch (renk) {
    case Tanimlar::IsaretRengi::Kirmizi: return QColor(255, 0, 0);
    case Tanimlar::IsaretRengi::Mavi: return QColor(0, 0, 255);
    case Tanimlar::IsaretRengi::Yesil: return QColor(0, 255, 0);
    case Tanimlar::IsaretRengi::Eflatun: return QColor(255, 0, 255);
    case Tanimlar::IsaretRengi::Kilitli: return QColor(255, 240, 160);
    case Tanimlar::IsaretRengi::Beyaz: break;
  }
  return QColor(255, 255, 255);
}

// The key legend: the clickable key label, the key it stands for and its meaning.
struct Lejant {
  // Also the label's object name, by which eventFilter finds the entry that was clicked; the names
  // must therefore be unique.
  const char* ad;
  const char* tus;
  const char* anlam;
  TakvimTusu eylem;
  bool tiklanir;
};
// The Space entry is not clickable: its label gets neither the hand cursor nor the event filter,
// so that action is reached by key alone. The texts contain Turkish letters and are read as UTF-8.
constexpr Lejant kLejant[] = {
    {"Lbl_Enter", " Enter-T", " Tatil", TakvimTusu::Tatil, true},
    {"Lbl_F7", " F7-Y", " Yarım Gün Tatil", TakvimTusu::YarimGun, true},
    {"Lbl_F8", " F8-I", " İdari Tatil", TakvimTusu::Idari, true},
    {"Lbl_F9", " F9-S", " Tatil (Sömestir ve Yaz Tatili)", TakvimTusu::Somestir, true},
    {"Lbl_Space", " Space", " Tatil Bilgisini Sil", TakvimTusu::Sil, false},
};

}  // namespace

// The school year is worked out from the working year and month at the moment the dialog opens.
// takvim_ is built from dersYili_, so dersYili_ has to stay declared before it in the class:
// members are initialised in order of declaration.
Frm_Takvim::Frm_Takvim(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent),
      haklar_(haklar),
      dersYili_(Tanimlar::DersYili(durum().CalismaYili, durum().AktifAy)),
      takvim_(CalismaTakvimi::IlkYil(dersYili_)) {
  setObjectName(QStringLiteral("Frm_Takvim"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral(" Çalışma Takvimi")));

  lblBaslik_ = new QLabel(dersYili_ + QStringLiteral(" DERS YILI ÇALIŞMA TAKVİMİ "), this);
  lblBaslik_->setObjectName(QStringLiteral("Lbl_Baslik"));
  lblBaslik_->setAlignment(Qt::AlignCenter);
  QFont kalin = lblBaslik_->font();
  kalin.setBold(true);
  lblBaslik_->setFont(kalin);

  vaSpread1_ = new GridView(this);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  vaSpread1_->setAllColumnsInView(true);  // the months' captions, the 31 days and the totals at once
  auto& s = vaSpread1_->sheet();
  s.setMaxRows(Tanimlar::kTakvimAySayisi);
  s.setMaxCols(kToplamSutunu);
  s.setText(0, kBaslikSutunu, QStringLiteral("Aylar Günler"));
  for (int gun = 1; gun <= Tanimlar::kTakvimGunSayisi; ++gun) {
    s.setText(0, gunSutunu(gun), QString::number(gun));
    s.setColWidth(gunSutunu(gun), 2.5);
  }
  s.setText(0, kToplamSutunu, QStringLiteral("Toplam Tatil"));
  s.setColWidth(kBaslikSutunu, 14);
  s.setColWidth(kToplamSutunu, 11);
  // Marks are set by keys only: no cell is ever typed into.
  s.setLocked(CellRange::all(), true);
  s.setLockedColors(QColor(255, 240, 160), QColor(Qt::black));
  // The lock covers the whole sheet, so the caption and total columns are given white explicitly
  // to stand apart from the days.
  s.setBackColor(CellRange::column(kBaslikSutunu), QColor(Qt::white));
  s.setBackColor(CellRange::column(kToplamSutunu), QColor(Qt::white));

  txtTarih_ = new QLineEdit(this);
  txtTarih_->setObjectName(QStringLiteral("Txt_Tarih"));
  txtTarih_->setReadOnly(true);
  // The date box takes no focus, so the marking keys keep going to the grid.
  txtTarih_->setFocusPolicy(Qt::NoFocus);
  chkTatil_ = new QCheckBox(QStringLiteral("Tatil günlerinide oluştur"), this);
  chkTatil_->setObjectName(QStringLiteral("Chk_Tatil"));
  auto* cmdOlustur = new QPushButton(QStringLiteral("&Takvim Oluştur"), this);
  cmdOlustur->setObjectName(QStringLiteral("Cmd_Olustur"));
  auto* cmdKayit = new QPushButton(QStringLiteral("Ka&yıt"), this);
  cmdKayit->setObjectName(QStringLiteral("Cmd_Kayit"));
  auto* cmdCikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cmdCikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  // Enter is a marking key here. In a QDialog an auto-default button could be pressed by it
  // instead.
  for (QPushButton* b : {cmdOlustur, cmdKayit, cmdCikis}) b->setAutoDefault(false);

  auto* lejant = new QGridLayout;
  for (int i = 0; i < int(std::size(kLejant)); ++i) {
    const Lejant& l = kLejant[i];
    auto* tus = new QLabel(QString::fromUtf8(l.tus), this);
    tus->setObjectName(QLatin1String(l.ad));
    if (l.tiklanir) {
      tus->setCursor(Qt::PointingHandCursor);
      tus->installEventFilter(this);
    }
    auto* anlam = new QLabel(QString::fromUtf8(l.anlam), this);
    // Deleting leaves no mark and so has no colour to show. The other meanings are painted through
    // the same RenkGrubu and arkaRenk steps as the cells, which keeps legend and grid alike.
    if (l.eylem != TakvimTusu::Sil) {
      const QChar isaret = l.eylem == TakvimTusu::Tatil      ? Tanimlar::kTatil
                           : l.eylem == TakvimTusu::YarimGun ? Tanimlar::kYarimGunTatil
                           : l.eylem == TakvimTusu::Idari    ? Tanimlar::kIdariTatil
                                                             : Tanimlar::kSomestirTatili;
      anlam->setAutoFillBackground(true);
      QPalette p = anlam->palette();
      p.setColor(QPalette::Window, arkaRenk(Tanimlar::RenkGrubu(isaret)));
      p.setColor(QPalette::WindowText, mvx::ui::readableTextColor(arkaRenk(Tanimlar::RenkGrubu(isaret))));
      anlam->setPalette(p);
    }
    lejant->addWidget(tus, i, 0);
    lejant->addWidget(anlam, i, 1);
  }
  auto* not_ = new QLabel(QStringLiteral("Güne işlenmiş tatili silmek için, silinecek günün üstüne gelip, ilgili "
                                         "tatilin kısa yoluna veya tuşuna tekrar basınız..."),
                          this);
  not_->setObjectName(QStringLiteral("Lbl_Not"));
  not_->setWordWrap(true);

  auto* alt = new QHBoxLayout;
  auto* sol = new QVBoxLayout;
  sol->addWidget(txtTarih_);
  sol->addWidget(chkTatil_);
  sol->addLayout(lejant);
  alt->addLayout(sol);
  alt->addWidget(not_, 1);
  auto* dugmeler = new QVBoxLayout;
  for (QPushButton* b : {cmdOlustur, cmdKayit, cmdCikis}) dugmeler->addWidget(b);
  alt->addLayout(dugmeler);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(lblBaslik_);
  ana->addWidget(vaSpread1_, 1);
  ana->addLayout(alt);
  resize(1100, 620);

  davranis_ = new FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveHandler([this] { return Kaydet(); });

  connect(cmdOlustur, &QPushButton::clicked, this, [this] {
    // The right is checked before anything is rebuilt. The change is marked here and not inside
    // Takvim_Olustur, because Takvim_Oku also uses that method to show a first calendar, which is
    // no edit by the user.
    if (!isaretDegistirilebilir()) return;
    Takvim_Olustur();
    davranis_->markChanged();
  });
  connect(cmdKayit, &QPushButton::clicked, this, &Frm_Takvim::Kaydet);
  connect(cmdCikis, &QPushButton::clicked, this, &QWidget::close);
  connect(vaSpread1_, &GridView::keyDown, this, [this](QKeyEvent* e, bool* handled) {
    // Combinations with Ctrl, Alt or Meta are left to shortcuts; Shift passes, so capital letters
    // reach the key lookup.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    if (const auto tus = Tanimlar::TakvimTusuBul(e->key(), e->text())) {
      tusIsle(*tus);
      *handled = true;
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint()) {
      *handled = true;  // typed characters never reach a cell
    }
    Toplam_Tatil();
  });
  // The active cell stays among the days: left of day 1 is day 1, right of day 31 is day 31.
  connect(vaSpread1_, &GridView::leaveCell, this, [this](int, int, int newCol, int newRow, bool* cancel) {
    // A move to column 1 is turned into column 2, and one to column 33 into column 32. The
    // corrected move lands among the days and so passes this test without another correction.
    if (newCol >= gunSutunu(1) && newCol <= gunSutunu(Tanimlar::kTakvimGunSayisi)) return;
    *cancel = true;
    const int sutun = newCol < gunSutunu(1) ? gunSutunu(1) : gunSutunu(Tanimlar::kTakvimGunSayisi);
    // The move waits until the grid has finished the one just cancelled, instead of starting a
    // second inside its signal. A target equal to the current cell needs no move, and the caption
    // row is no target. The dialog is the timer's context, so nothing runs if it is destroyed
    // first.
    if (newRow >= 1 && (newRow != vaSpread1_->activeRow() || sutun != vaSpread1_->activeCol()))
      QTimer::singleShot(0, this, [this, newRow, sutun] { vaSpread1_->setActiveCell(newRow, sutun); });
  });
  // The signal gives column then row, tarihGoster takes row then column.
  connect(vaSpread1_, &GridView::cellClicked, this, [this](int col, int row) { tarihGoster(row, col); });

  {
    // The first fill happens under the loading guard, so it is not taken for an edit.
    FormBehavior::LoadingGuard yukleniyor(*davranis_);
    Takvim_Oku();
  }
  vaSpread1_->setActiveCell(1, gunSutunu(1));
  genelmodule::CenterForm(this);
}

void Frm_Takvim::Takvim_Baslik() {
  auto& s = vaSpread1_->sheet();
  for (int satir = 1; satir <= Tanimlar::kTakvimAySayisi; ++satir)
    s.setText(satir, kBaslikSutunu, takvim_.ayBasligi(satir));
}

// Copies one day's mark from takvim_ to its cell with matching background and a text colour
// readable on it. Call it after each change of a single mark; the month total is not touched.
void Frm_Takvim::hucreyiBoya(int satir, int gun) {
  auto& s = vaSpread1_->sheet();
  const QChar isaret = takvim_.isaret(satir, gun);
  const int sutun = gunSutunu(gun);
  // A null QChar has to become an empty string here: QString made from it would hold one null
  // character and not be empty.
  s.setText(satir, sutun, isaret.isNull() ? QString() : QString(isaret));
  s.setBackColor(CellRange::cell(satir, sutun), arkaRenk(Tanimlar::RenkGrubu(isaret)));
  s.setForeColor(CellRange::cell(satir, sutun), mvx::ui::readableTextColor(arkaRenk(Tanimlar::RenkGrubu(isaret))));
}

// Repaints the days, captions and totals from takvim_ as one batch. Needed whenever takvim_ is
// replaced or rebuilt.
void Frm_Takvim::gridiYenile() {
  mvx::grid::Sheet::UpdateBatch toplu(vaSpread1_->sheet());
  for (int satir = 1; satir <= Tanimlar::kTakvimAySayisi; ++satir)
    for (int gun = 1; gun <= Tanimlar::kTakvimGunSayisi; ++gun) hucreyiBoya(satir, gun);
  Takvim_Baslik();
  Toplam_Tatil();
}

// Totals are counted by takvim_ and not from the cell texts, so they are right even before the
// cells have been repainted.
void Frm_Takvim::Toplam_Tatil() {
  auto& s = vaSpread1_->sheet();
  for (int satir = 1; satir <= Tanimlar::kTakvimAySayisi; ++satir)
    s.setText(satir, kToplamSutunu, QString::number(takvim_.toplam(satir)));
}

void Frm_Takvim::Takvim_Oku() {
  mvx::ui::BusyCursor kum;
  std::optional<CalismaTakvimi> kayitli;
  try {
    // If the read throws, the assignment does not happen and kayitli stays empty, which leads into
    // the same branch as a year with no stored calendar.
    kayitli = Tanimlar::TakvimOku(durum().SabitDb, dersYili_);
  } catch (const std::exception&) {
    // An unreadable row shows a new calendar, as a missing one does.
  }
  if (!kayitli) {
    // The new calendar is only shown: it is neither written to the database nor marked as changed
    // here.
    Takvim_Olustur();
    return;
  }
  takvim_ = *kayitli;
  gridiYenile();
}

void Frm_Takvim::Takvim_Olustur() {
  takvim_.olustur(chkTatil_->isChecked());
  gridiYenile();
}

// Works on the calendar in memory and repaints it; the write right and the changed flag are not
// handled here.
void Frm_Takvim::tatilOlustur() {
  takvim_.tatilleriIsle();
  gridiYenile();
}

// `deger` is the row and `Deger1` the grid column, not the day: column 2 means day 1. The cell is
// repainted, but the month total stays as it was until Toplam_Tatil runs.
void Frm_Takvim::Kontrol(int deger, int Deger1) {
  const int gun = sutunGunu(Deger1);
  takvim_.haftaSonunuDenetle(deger, gun);
  hucreyiBoya(deger, gun);
}

bool Frm_Takvim::isaretDegistirilebilir() { return davranis_->requireWriteRight(); }

// Applies a key to the active day and then steps to the day SonrakiGun yields, so a run of days
// can be marked by repeating one key. Outside the days, or without the write right, neither mark
// nor cursor changes.
void Frm_Takvim::tusIsle(TakvimTusu tus) {
  int satir = vaSpread1_->activeRow();
  int gun = sutunGunu(vaSpread1_->activeCol());
  if (satir < 1 || gun < 1 || gun > Tanimlar::kTakvimGunSayisi) return;
  if (!isaretDegistirilebilir()) return;
  const QChar once = takvim_.isaret(satir, gun);
  takvim_.tusUygula(satir, gun, tus);
  // The mark is compared with the one before, so a key that had no effect does not raise the save
  // question. The cursor moves on in either case.
  if (takvim_.isaret(satir, gun) != once) {
    hucreyiBoya(satir, gun);
    davranis_->markChanged();
  }
  // SonrakiGun changes satir and gun in place, so the repaint above has to come first, while they
  // still name the edited day.
  Tanimlar::SonrakiGun(satir, gun);
  vaSpread1_->setActiveCell(satir, gunSutunu(gun));
  Toplam_Tatil();
}

void Frm_Takvim::tarihGoster(int satir, int sutun) {
  const int gun = sutunGunu(sutun);
  const QDate tarih = takvim_.tarih(satir, gun);
  // The total column is ruled out by name; other cells without a date, such as a day the month
  // does not have, are caught by the validity test. The box is cleared so that the previous date
  // does not linger.
  if (!tarih.isValid() || sutun == kToplamSutunu) {
    txtTarih_->clear();
    return;
  }
  txtTarih_->setText(tarih.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", ") +
                     Module_Ortak::GunAdiGetir(tarih, 0));
}

// Serves both the save button and FormBehavior's save handler, so the right is checked inside it.
// The changed flag is cleared after a successful write; when the database refuses, the edits stay
// pending.
bool Frm_Takvim::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  mvx::ui::BusyCursor kum;
  try {
    Tanimlar::TakvimKaydet(durum().SabitDb, takvim_);
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("Frm_Takvim:Kaydet"), QVariant(true));
    return false;
  }
  davranis_->setChanged(false);
  return true;
}

// A press on a clickable legend label acts like its key on the grid's active cell. The press is
// consumed; other events go on to QDialog.
bool Frm_Takvim::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonPress) {
    for (const Lejant& l : kLejant)
      if (l.tiklanir && nesne->objectName() == QLatin1String(l.ad)) {
        tusIsle(l.eylem);
        return true;
      }
  }
  return QDialog::eventFilter(nesne, olay);
}
