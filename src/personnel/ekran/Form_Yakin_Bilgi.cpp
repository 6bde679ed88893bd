/*
 * Edits the relatives of one person as rows of a grid that grows while it is typed into. Yukle
 * reads the stored relatives, satirYaz puts them into cells, and Satirlar turns the cells back
 * into records for Kaydet, which reloads after saving. anahtarlar_ runs parallel to the rows and
 * holds the stored number of a relative, or 0 for a row not stored yet, so whatever adds or
 * removes a row must do the same to that list. Sil acts on the database at once, while typed
 * changes wait for Kaydet. Printing works from stored data and therefore offers to save first.
 */
#include "personnel/ekran/Form_Yakin_Bilgi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "payrolls/ekran/Form_Onay.h"
#include "personnel/AileBildirimleri.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelGenel.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
namespace ui = mvx::ui;
using Personel::Akraba;

namespace {

constexpr int kYakinSutunu = 19;
// The order fixes the column numbers: index 0 is column 1. The formats in the constructor,
// satirYaz and Satirlar use these numbers directly, so a heading cannot be moved without changing
// all of them.
const char* const kYakinBasliklari[kYakinSutunu] = {
    "Adı",        "Soyadı",           "T.C.Kimlik No", "Yakınlığı",    "Doğum Tarihi",
    "Karne Seri", "Karne No",         "Karne Geçerlilik Süresi", "Yararlanma Nedeni", "Cins.",
    "Baba Adı",   "Ana Adı",          "Durumu",       "Kayıt Tarihi", "Okul Adi",
    "Sınıfı",     "Açıklama",         "Gelir Durumu", "Gelirine İlişkin Açıklama"};

// The blank entry in front makes "nothing chosen" possible and shifts the list by one. Columns 13
// and 18 rely on this: their code is the combo index itself, with 0 as blank and 1 as the first
// real entry.
QStringList bosIle(const QStringList& l) { return QStringList{QString()} + l; }

// The cells hold names, not codes. satirYaz writes the name for a code and Satirlar looks the code
// up from the name, so the list is built with the same YararlanmaNedeniAdi.
QStringList yararlanmalar() {
  QStringList l{QString()};
  for (int kod : Personel::Motor::YararlanmaNedeniKodlari()) l << Personel::Motor::YararlanmaNedeniAdi(kod);
  return l;
}

// An invalid date becomes an empty cell, and tarih turns an empty cell back into an invalid date,
// so a missing date survives the round trip.
QString tarihMetni(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// Uses the same pattern as tarihMetni; text that does not fit it yields an invalid QDate.
QDate tarih(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd.MM.yyyy")); }

}  // namespace

// Builds the widgets, then the behaviour, then the connections, and loads last, because Yukle uses
// the frame, the grid, the delete button and davranis_.
Form_Yakin_Bilgi::Form_Yakin_Bilgi(const EkranHaklari& haklar, int personelNo, Personel::KisiGezgini* gezgin,
                                   QWidget* parent)
    : QDialog(parent), haklar_(haklar), personelNo_(personelNo), gezgin_(gezgin) {
  setObjectName(QStringLiteral("Form_Yakin_Bilgi"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL YAKINLARI KAYIT / DÜZELTME")));

  // The frame names the person whose relatives it holds (Yukle).
  cerceve_ = new QGroupBox(kCerceveBasligi, this);
  cerceve_->setObjectName(QStringLiteral("fraYakinlar"));
  vaSpread1_ = new GridView(cerceve_);
  vaSpread1_->setObjectName(QStringLiteral("vaSpread1"));
  // A relative is typed along his row: Tab goes on to the next cell, not out of the grid.
  vaSpread1_->setTabMovesWithin(true);
  (new QVBoxLayout(cerceve_))->addWidget(vaSpread1_);

  auto* cmdSave = mvx::ui::namedButton(this, QStringLiteral("Cmd_Save"), QStringLiteral("Ka&yıt"));
  Cmd_Delete_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Delete"), QStringLiteral(" &Sil(F3)"));
  auto* cmdExit = mvx::ui::namedButton(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış (ESC)"));
  Cmd_Next_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  Cmd_Previous_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  auto* cmdOnay = mvx::ui::namedButton(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  auto* yazdir1 = mvx::ui::namedButton(this, QStringLiteral("Yazdir1"), QStringLiteral("Aile &Durum Bildirimi"));
  auto* yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("&Aile Yardım Bildirimi"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {Cmd_Previous_, Cmd_Next_}) dugmeler->addWidget(b);
  dugmeler->addStretch();
  for (QPushButton* b : {cmdOnay, yazdir1, yazdir, cmdSave, Cmd_Delete_, cmdExit}) dugmeler->addWidget(b);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(cerceve_, 1);
  ana->addLayout(dugmeler);
  resize(1200, 620);

  auto& s = vaSpread1_->sheet();
  s.setMaxCols(kYakinSutunu);
  for (int c = 1; c <= kYakinSutunu; ++c) s.setText(0, c, QString::fromUtf8(kYakinBasliklari[c - 1]));
  // Each pair is a column and the length given to its edit format, so {3, 15} gives column 3 a
  // length of 15. The columns left out here receive combo or date formats below.
  const std::pair<int, int> uzunluklar[] = {{1, 20}, {2, 40}, {3, 15}, {6, 3},   {7, 8},   {11, 30},
                                            {12, 30}, {15, 30}, {16, 10}, {17, 100}, {19, 100}};
  for (const auto& [c, n] : uzunluklar) s.setFormat(CellRange::column(c), CellFormat::edit(n));
  s.setFormat(CellRange::column(4), CellFormat::combo(bosIle(Personel::Yakinliklar())));
  for (int c : {5, 8, 14}) s.setFormat(CellRange::column(c), CellFormat::date());
  s.setFormat(CellRange::column(9), CellFormat::combo(yararlanmalar()));
  // satirYaz fills this column with the text of CinsiyetBasligi and Satirlar reads it through
  // CinsiyetKodu, so the words here must agree with those two.
  s.setFormat(CellRange::column(10), CellFormat::combo({QString(), QStringLiteral("KADIN"), QStringLiteral("ERKEK")}));
  s.setFormat(CellRange::column(13), CellFormat::combo(bosIle(Personel::KisiselDurumlar())));
  s.setFormat(CellRange::column(18), CellFormat::combo(bosIle(Personel::GelirDurumlari())));
  s.setColWidth(17, 24);
  s.setColWidth(19, 24);
  // Enter walks along the row; the last column is the exception set below, where it goes on to the
  // next row so that typing can continue with another relative.
  vaSpread1_->setEnterAction(GridView::EnterAction::NextCol);
  vaSpread1_->setEnterAction(kYakinSutunu, GridView::EnterAction::NextRow);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_F3), Cmd_Delete_);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->setSaveQuestion({QStringLiteral("Yapılan değişiklikleri kaydetmek istiyor musunuz?"), QStringLiteral("UYARI"),
                              ui::Icon::Critical, ui::Buttons::YesNo, ui::Answer::No});
  davranis_->setSaveHandler([this] { return Kaydet(); });

  // Runs on cell changes: marks the form as changed, keeps a spare row at the bottom and renews
  // the state of the delete button, since a first typed letter can make an empty row deletable.
  connect(vaSpread1_, &GridView::cellChanged, this, [this](int, int row) {
    davranis_->markChanged();
    // The grid grows with the relatives typed into its last row.
    if (row == vaSpread1_->sheet().maxRows()) {
      // The row and its key are added together. With 12 rows, typing into row 12 adds row 13 and a
      // 0 at index 12; without that 0 the list would be shorter than the grid.
      vaSpread1_->sheet().appendRow();
      anahtarlar_ << 0;
    }
    silmeDurumu();
  });
  connect(vaSpread1_, &GridView::cellClicked, this, [this](int, int) { silmeDurumu(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(Cmd_Delete_, &QPushButton::clicked, this, &Form_Yakin_Bilgi::Sil);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(Cmd_Next_, &QPushButton::clicked, this, &Form_Yakin_Bilgi::Sonraki);
  connect(Cmd_Previous_, &QPushButton::clicked, this, &Form_Yakin_Bilgi::Onceki);
  connect(yazdir1, &QPushButton::clicked, this, [this] { Yazdir(true); });
  connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir(false); });
  // The approval blocks of the list the notices print for (the list this screen was opened for).
  connect(cmdOnay, &QPushButton::clicked, this, [this] {
    Komut::Calistir(QStringLiteral("Form_Yakin_Bilgi:cmdOnay_Click"), [&] {
      // The name of the opening list kept in this form's rights goes first; the shared one in
      // durum() is used only when that is empty. Yazdir chooses in the same way.
      const QString liste = haklar_.acilanFormAdi.isEmpty() ? durum().AcilanFormAdi : haklar_.acilanFormAdi;
      OnaySecimiAc(liste, haklar_)(this);
    });
  });
  // The buttons need a list to walk through; Sonraki and Onceki test gezgin_ again, as a QPointer
  // turns null when its object is destroyed.
  Cmd_Next_->setEnabled(gezgin_ != nullptr);
  Cmd_Previous_->setEnabled(gezgin_ != nullptr);

  Yukle();
}

// The counterpart of Satirlar: a column changed in one must be changed in the other. It writes
// cells only; the row's key is set by Yukle.
void Form_Yakin_Bilgi::satirYaz(int satir, const Akraba& a) {
  auto& s = vaSpread1_->sheet();
  s.setText(satir, 1, a.Per_Hasta_Adi.trimmed());
  s.setText(satir, 2, a.Per_HastaSAdi.trimmed());
  s.setText(satir, 3, a.Per_TckimlikNo.trimmed());
  s.setText(satir, 4, a.Per_Yakinligi.trimmed());
  s.setText(satir, 5, tarihMetni(a.Per_Dogum_Tar));
  s.setText(satir, 6, a.Per_KarneSeri.trimmed());
  s.setText(satir, 7, a.Per_Karne_No.trimmed());
  s.setText(satir, 8, tarihMetni(a.Per_Karne_Gecerlilik_Suresi));
  s.setText(satir, 9, Personel::Motor::YararlanmaNedeniAdi(a.Yararlanma_Nedeni));
  s.setText(satir, 10, Personel::CinsiyetBasligi(a.Cinsiyeti));
  s.setText(satir, 11, a.BabaAdi.trimmed());
  s.setText(satir, 12, a.AnaAdi.trimmed());
  // The upper bound is size() itself, not size() - 1, because of the blank entry in front: with
  // four states the valid indexes are 0 to 4. A code outside the range selects the blank entry.
  // Column 18 follows the same rule.
  s.setComboIndex(satir, 13, a.KisiselDurumu >= 0 && a.KisiselDurumu <= Personel::KisiselDurumlar().size() ? a.KisiselDurumu : 0);
  s.setText(satir, 14, tarihMetni(a.KayitTarihi));
  s.setText(satir, 15, a.OkulAdi.trimmed());
  s.setText(satir, 16, a.Sinifi.trimmed());
  s.setText(satir, 17, a.Aciklama.trimmed());
  s.setComboIndex(satir, 18, a.GelirDurumu >= 0 && a.GelirDurumu <= Personel::GelirDurumlari().size() ? a.GelirDurumu : 0);
  s.setText(satir, 19, a.GelirAciklama.trimmed());
}

// Replaces everything on the screen with what is stored for personelNo_, unsaved edits included,
// so callers have to ask first or have saved. If the read fails before the relatives are in, the
// grid comes up with blank rows.
void Form_Yakin_Bilgi::Yukle() {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  QList<Akraba> liste;
  QString adSoyad;
  Komut::Calistir(QStringLiteral("Form_Yakin_Bilgi:Grid_Yukle"), [&] {
    // Kept from this load and handed back by Kaydet and Sil, so it must belong to the same read as
    // the rows shown.
    yukleme_ = Numaralama::KisiYukle(durum().BordroDb, personelNo_, durum().AktifAy);
    liste = Personel::AkrabalariOku(durum().BordroDb, personelNo_);
    if (const auto k = Personel::PersonelOku(durum().BordroDb, personelNo_, durum().AktifAy))
      adSoyad = (k->Per_Ad.trimmed() + u' ' + k->Per_Soyad.trimmed()).trimmed();
  }, Komut::HataDavranisi::Uyari, this);
  // If the record of the active month gave no name, the list's name is used, but only while the
  // list stands on this very person.
  if (adSoyad.isEmpty() && gezgin_ && gezgin_->siraNo() == personelNo_)
    adSoyad = (gezgin_->ad().trimmed() + u' ' + gezgin_->soyad().trimmed()).trimmed();
  cerceve_->setTitle(CerceveBasligi(personelNo_, adSoyad));
  auto& s = vaSpread1_->sheet();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // Going down to zero rows first throws away the old cells; growing directly would keep the
  // previous person's text in rows that the new list does not reach.
  s.setMaxRows(0);
  // One row more than there are relatives leaves room for a new one, and kEnAzSatir is the lower
  // limit: if that limit is smaller, 30 relatives give 31 rows.
  s.setMaxRows(qMax(kEnAzSatir, int(liste.size()) + 1));
  // One key per row, first all 0. Row r belongs to index r - 1, and the loop below puts the stored
  // numbers over the zeros.
  anahtarlar_ = QList<int>(s.maxRows(), 0);
  for (int i = 0; i < liste.size(); ++i) {
    satirYaz(i + 1, liste.at(i));
    anahtarlar_[i] = liste.at(i).Per_Yak_Sira;
  }
  // Set after the cells are filled, so that loading leaves no unsaved mark.
  davranis_->setChanged(false);
  if (s.maxRows() >= 1) vaSpread1_->setActiveCell(1, 1);
  silmeDurumu();
}

// For number 125 and a name the result is the base title followed by ": 125 - " and the name; with
// an empty name it ends after the number.
QString Form_Yakin_Bilgi::CerceveBasligi(int personelNo, const QString& adSoyad) {
  QString b = kCerceveBasligi + QStringLiteral(": %1").arg(personelNo);
  if (!adSoyad.isEmpty()) b += QStringLiteral(" - ") + adSoyad;
  return b;
}

// Returns the whole grid, blank rows too, and filters nothing. The key tells a stored relative
// from a new one, whose Per_Yak_Sira is 0.
QList<Akraba> Form_Yakin_Bilgi::Satirlar() const {
  QList<Akraba> l;
  const auto& s = vaSpread1_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) {
    Akraba a;
    a.Per_Sira = personelNo_;
    a.Per_Yak_Sira = r - 1 < anahtarlar_.size() ? anahtarlar_.at(r - 1) : 0;
    a.Per_Hasta_Adi = s.text(r, 1).trimmed();
    a.Per_HastaSAdi = s.text(r, 2).trimmed();
    a.Per_TckimlikNo = s.text(r, 3).trimmed();
    a.Per_Yakinligi = s.text(r, 4).trimmed();
    a.Per_Dogum_Tar = tarih(s.text(r, 5));
    a.Per_KarneSeri = s.text(r, 6).trimmed();
    a.Per_Karne_No = s.text(r, 7).trimmed();
    a.Per_Karne_Gecerlilik_Suresi = tarih(s.text(r, 8));
    a.Yararlanma_Nedeni = Personel::Motor::YararlanmaNedeniKodu(s.text(r, 9));
    a.Cinsiyeti = Personel::CinsiyetKodu(s.text(r, 10));
    a.BabaAdi = s.text(r, 11).trimmed();
    a.AnaAdi = s.text(r, 12).trimmed();
    // A negative index, meaning no selection, is taken as 0, the blank entry. Column 18 is read
    // likewise.
    a.KisiselDurumu = qMax(0, s.comboIndex(r, 13));
    a.KayitTarihi = tarih(s.text(r, 14));
    a.OkulAdi = s.text(r, 15).trimmed();
    a.Sinifi = s.text(r, 16).trimmed();
    a.Aciklama = s.text(r, 17).trimmed();
    a.GelirDurumu = qMax(0, s.comboIndex(r, 18));
    a.GelirAciklama = s.text(r, 19).trimmed();
    l << a;
  }
  return l;
}

// Hands over the complete list, not just the changed rows. On an error it returns before the
// reload, so what was typed stays in the grid and can be saved again.
bool Form_Yakin_Bilgi::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  const bool tamam = Komut::Calistir(QStringLiteral("Form_Yakin_Bilgi:Cmd_Save_Click"), [this] {
    Personel::AkrabalariKaydet(durum().BordroDb, yukleme_, personelNo_, Satirlar());
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) return false;
  Yukle();  // the rows as stored, numbered anew
  return true;
}

// The delete button is enabled if the active row is stored or has text in some cell. A stored row
// counts even when its cells have been emptied, because its record still exists.
void Form_Yakin_Bilgi::silmeDurumu() {
  const int r = vaSpread1_->activeRow();
  const auto& s = vaSpread1_->sheet();
  bool dolu = r >= 1 && r - 1 < anahtarlar_.size() && anahtarlar_.at(r - 1) > 0;
  // The loop ends at the first filled cell and does not start when the key has already decided.
  for (int c = 1; !dolu && r >= 1 && c <= kYakinSutunu; ++c) dolu = !s.text(r, c).trimmed().isEmpty();
  Cmd_Delete_->setEnabled(dolu);
}

// A stored relative is deleted from the database first and from the grid afterwards; a row with
// key 0 exists only on the screen and is just removed there.
void Form_Yakin_Bilgi::Sil() {
  if (!davranis_->requireWriteRight()) return;
  const int r = vaSpread1_->activeRow();
  auto& s = vaSpread1_->sheet();
  if (r < 1 || r > s.maxRows()) return;
  const int anahtar = r - 1 < anahtarlar_.size() ? anahtarlar_.at(r - 1) : 0;
  const QString soru = QString::number(personelNo_) + QStringLiteral(" numaralı personelin ") + s.text(r, 1).trimmed() +
                       u' ' + s.text(r, 2).trimmed() +
                       QStringLiteral(" isimli yakınının bilgilerini silmek istediğinize emin misiniz?");
  if (ui::showMessage({soru, QStringLiteral("Bilgi"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes}, this) !=
      ui::Answer::Yes)
    return;
  bool silindi = false;
  // Key 0 skips the database through the short circuit. If the command fails, the method returns
  // here, and the row stays visible together with its key.
  if (anahtar > 0 &&
      !Komut::Calistir(QStringLiteral("Form_Yakin_Bilgi:Cmd_Delete_Click"),
                       [&] { silindi = Personel::AkrabaSil(durum().BordroDb, yukleme_, personelNo_, anahtar); },
                       Komut::HataDavranisi::Uyari, this))
    return;
  {
    ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
    // Remembered because removing the row is no unsaved edit in itself, while changes in other
    // rows may still wait for Kaydet.
    const bool degisikVardi = davranis_->isChanged();
    s.deleteRows(r);
    // Must go with deleteRows: removing row 3 takes out index 2. Otherwise the rows below would
    // carry the key of their neighbour, and a later delete would hit the wrong relative.
    anahtarlar_.removeAt(r - 1);
    // One row was removed, so one new row is enough to get back to kEnAzSatir.
    if (s.maxRows() < kEnAzSatir) {
      s.appendRow();
      anahtarlar_ << 0;
    }
    davranis_->setChanged(degisikVardi);  // the other edits stay pending
  }
  // Appears only when AkrabaSil reported a deletion; an unsaved row disappears without a message.
  if (silindi) ui::info(QStringLiteral("Kayıt Başarıyla Silindi ! "), QStringLiteral("Bilgi"), this);
  silmeDurumu();
}

bool Form_Yakin_Bilgi::gec() { return davranis_->confirmLeave(); }

// Asks before moving the list: if the user stays, list and screen still show the same person. If
// there is no next person, the loaded rows remain.
void Form_Yakin_Bilgi::Sonraki() {
  if (!gezgin_ || !gec()) return;
  if (!gezgin_->sonraki()) return;
  personelNo_ = gezgin_->siraNo();
  Yukle();
}

// The same sequence as Sonraki in the other direction; personelNo_ must be set before Yukle, which
// reads by it.
void Form_Yakin_Bilgi::Onceki() {
  if (!gezgin_ || !gec()) return;
  if (!gezgin_->onceki()) return;
  personelNo_ = gezgin_->siraNo();
  Yukle();
}

// True prints the family status notice, false the family allowance notice. The question about
// saving is put only if there are changes and the user may write. Yes followed by a failed save
// stops the printing, while any other answer prints the stored state.
void Form_Yakin_Bilgi::Yazdir(bool durumBildirimi) {
  // The notice prints what is stored: unsaved rows are saved first, or left out (and stay on the
  // screen, still unsaved).
  if (davranis_->isChanged() && davranis_->writeRight() &&
      ui::showMessage(davranis_->saveQuestion(), this) == ui::Answer::Yes && !Kaydet())
    return;
  Komut::Calistir(QStringLiteral("Form_Yakin_Bilgi:Yazdir_Click"), [&] {
    const QString liste = haklar_.acilanFormAdi.isEmpty() ? durum().AcilanFormAdi : haklar_.acilanFormAdi;
    // Prepared once for both notices and then moved into the one report that is built, so veri
    // must not be used after the branch.
    Personel::AileBildirimi veri =
        Personel::AileBildirimiHazirla(durum().donem, personelNo_, liste, QDate::currentDate());
    if (durumBildirimi) {
      Personel::arAileDurumuBildirimi r(std::move(veri), durum().AktifAy);
      rpt::ReportViewer::exec(r, this);
    } else {
      Personel::arAileYardimBildirimi r(std::move(veri), durum().AktifAy);
      rpt::ReportViewer::exec(r, this);
    }
  }, Komut::HataDavranisi::Uyari, this);
}
