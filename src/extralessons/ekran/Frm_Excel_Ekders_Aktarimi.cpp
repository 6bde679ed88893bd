/*
 * Lets the user pick a workbook of extra-lesson hours, checks its rows on a grid and stores the
 * ticked ones for the working month. The settings panel holds two small grids, kept as files in
 * the program folder, which say where the workbook's fields are and which lesson kind each of the
 * three groups maps to. Reading always goes through those settings first, because they decide both
 * the entries in girisler_ and the columns of the detail grid. The rows read live in satirlar_;
 * the detail grid only shows them and holds the ticks, and a hidden last column ties each grid row
 * back to its entry. Saving follows that link, so sorting the grid is harmless, and kaydedilmedi_
 * remembers whether closing must ask first.
 */
#include "extralessons/ekran/Frm_Excel_Ekders_Aktarimi.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersTanimlari.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace {

// Rows of the column settings grid, in a fixed order: the defaults, the settings reader and the
// saved file are all matched by row number alone. A new field therefore belongs at the end,
// together with a higher kKolonAyariSayisi; put in the middle, it would hand the numbers in
// existing files to the wrong fields.
const char* const kKolonAdlari[] = {" Alınacak Çalışma Sayfası No", " Başlangıç Satırı Numarası", " Adı", " Soyadı",
                                    " Puantaj Başlangıç", " TC Kimlik No"};
constexpr int kKolonAyariSayisi = 6;
const QColor kTekGun(226, 248, 254), kCiftGun(222, 254, 201);

// Shows a message with a single OK button, so there is no answer to return; callers choose only
// the icon, for warnings and errors.
void bilgi(const QString& metin, QWidget* sahip, mvx::ui::Icon simge = mvx::ui::Icon::Information) {
  mvx::ui::showMessage({metin, QStringLiteral("Uyarı"), simge, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok}, sahip);
}

GridView* izgara(QWidget* sahip, const QString& ad, int satir) {
  auto* g = new GridView(sahip);
  g->setObjectName(ad);
  g->setVisibleRowsHint(satir);
  return g;
}

}  // namespace

// Builds the widgets and layouts first, then the form behaviour and the connections, and loads the
// settings last, since AyarlariYukle writes into all three grids and may already show a warning.
// The day-by-day option is ticked at the start; ExcelDosyasiniOku looks at it only when a read
// begins.
Frm_Excel_Ekders_Aktarimi::Frm_Excel_Ekders_Aktarimi(const EkranIstegi& istek) : QDialog(istek.sahip), istek_(istek) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(
      QStringLiteral("KBS SİSTEMİNDEN ALINAN EXCEL DOSYASINDAN BORDRO PROGRAMINA EK DERS SAATLERİ AKTARIMI")));
  using mvx::ui::namedButton;
  TXT_BILGI = new QLineEdit(this);
  TXT_BILGI->setObjectName(QStringLiteral("TXT_BILGI"));
  CMD_DOSYA_SEC = namedButton(this, QStringLiteral("CMD_DOSYA_SEC"), QStringLiteral("Excel Dosyasını Seç"));
  CMD_KOLON_AYARLARI = namedButton(this, QStringLiteral("CMD_KOLON_AYARLARI"), QStringLiteral("Excel Dosyası Kolon Ayarları"));
  CMD_BILGILERI_GETIR =
      namedButton(this, QStringLiteral("CMD_BILGILERI_GETIR"), QStringLiteral("Excel Dosyasından Bilgileri Getir"));
  OPT_TOPLAM = new QRadioButton(QStringLiteral("Toplam Saatler Aktarılsın"), this);
  OPT_TOPLAM->setObjectName(QStringLiteral("OPT_TOPLAM"));
  OPT_PUANTAJ = new QRadioButton(QStringLiteral("Gün Bazında Saatler Aktarılsın"), this);
  OPT_PUANTAJ->setObjectName(QStringLiteral("OPT_PUANTAJ"));
  OPT_PUANTAJ->setChecked(true);
  CMD_KAYIT = namedButton(this, QStringLiteral("CMD_KAYIT"), QStringLiteral(" Kaydet"));
  picSelect1 = namedButton(this, QStringLiteral("picSelect1"), QStringLiteral("Tümü İşaretli"));
  picDeselect1 = namedButton(this, QStringLiteral("picDeselect1"), QStringLiteral("Tümü İşaretsiz"));
  CMD_CIKIS = namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
  TXT_ACIKLAMA = new QLabel(this);
  TXT_ACIKLAMA->setObjectName(QStringLiteral("TXT_ACIKLAMA"));
  SPR_DETAY = izgara(this, QStringLiteral("SPR_DETAY"), 16);

  FRA_EXCEL_DOSYASI = new QGroupBox(QStringLiteral("EXCEL DOSYASI KOLON NUMARALARI"), this);
  FRA_EXCEL_DOSYASI->setObjectName(QStringLiteral("FRA_EXCEL_DOSYASI"));
  SPR_EXCEL_DOSYASI = izgara(FRA_EXCEL_DOSYASI, QStringLiteral("SPR_EXCEL_DOSYASI"), kKolonAyariSayisi);
  SPR_EKDERSLER = izgara(FRA_EXCEL_DOSYASI, QStringLiteral("SPR_EKDERSLER"), 3);
  CMD_EXCEL_DOSYASI_KAPAT = namedButton(FRA_EXCEL_DOSYASI, QStringLiteral("CMD_EXCEL_DOSYASI_KAPAT"), QStringLiteral("&Kapat"));
  {
    auto* d = new QVBoxLayout(FRA_EXCEL_DOSYASI);
    d->addWidget(SPR_EXCEL_DOSYASI);
    d->addWidget(SPR_EKDERSLER);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(CMD_EXCEL_DOSYASI_KAPAT);
    d->addLayout(alt);
  }
  // The panel starts hidden, yet its grids are filled all the same: every read takes its settings
  // from them whether the panel is visible or not.
  FRA_EXCEL_DOSYASI->hide();

  auto* ust = new QHBoxLayout;
  ust->addWidget(TXT_BILGI, 1);
  ust->addWidget(CMD_DOSYA_SEC);
  ust->addWidget(CMD_KOLON_AYARLARI);
  auto* orta = new QHBoxLayout;
  orta->addWidget(OPT_TOPLAM);
  orta->addWidget(OPT_PUANTAJ);
  orta->addStretch(1);
  orta->addWidget(CMD_BILGILERI_GETIR);
  auto* secim = new QHBoxLayout;
  secim->addWidget(picSelect1);
  secim->addWidget(picDeselect1);
  secim->addWidget(TXT_ACIKLAMA, 1);
  secim->addWidget(CMD_KAYIT);
  secim->addWidget(CMD_CIKIS);
  auto* govde = new QHBoxLayout;
  govde->addWidget(SPR_DETAY, 1);
  govde->addWidget(FRA_EXCEL_DOSYASI);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust);
  ana->addLayout(orta);
  ana->addLayout(govde, 1);
  ana->addLayout(secim);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek.haklar.yazma);
  davranis_->bindCaptionKeys();
  connect(CMD_CIKIS, &QPushButton::clicked, this, &QDialog::close);
  connect(CMD_DOSYA_SEC, &QPushButton::clicked, this, &Frm_Excel_Ekders_Aktarimi::CMD_DOSYA_SEC_Click);
  connect(CMD_KOLON_AYARLARI, &QPushButton::clicked, this, &Frm_Excel_Ekders_Aktarimi::CMD_KOLON_AYARLARI_Click);
  connect(CMD_EXCEL_DOSYASI_KAPAT, &QPushButton::clicked, this, &Frm_Excel_Ekders_Aktarimi::CMD_EXCEL_DOSYASI_KAPAT_Click);
  connect(CMD_BILGILERI_GETIR, &QPushButton::clicked, this, &Frm_Excel_Ekders_Aktarimi::CMD_BILGILERI_GETIR_Click);
  connect(CMD_KAYIT, &QPushButton::clicked, this, &Frm_Excel_Ekders_Aktarimi::CMD_KAYIT_Click);
  // Sets the tick of every row, including rows the reader had left unticked. A row with no person
  // found can thus become ticked; CMD_KAYIT_Click still keeps it out and names it.
  auto tumu = [this](bool isaret) {
    Sheet& g = SPR_DETAY->sheet();
    for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, kSec, isaret ? QStringLiteral("1") : QStringLiteral("0"));
  };
  connect(picSelect1, &QPushButton::clicked, this, [tumu] { tumu(true); });
  connect(picDeselect1, &QPushButton::clicked, this, [tumu] { tumu(false); });
  SPR_DETAY->setCheckToggle(kSec, GridView::CheckToggle::ZeroToOneElseZero);
  connect(SPR_DETAY, &GridView::cellClicked, this, [this](int sutun, int satir) {
    // Only a click on the heading row sorts, and the hidden index column is excluded. The order of
    // satirlar_ does not change; each grid row carries its index along, so the save still finds
    // the right entry.
    if (satir != 0 || sutun < 1 || sutun >= indeksSutunu()) return;
    Sheet& g = SPR_DETAY->sheet();
    if (g.maxRows() > 1) g.sortRows({Sheet::SortKey{sutun}});
  });
  AyarlariYukle();
  davranis_->centerOverMainWindow();
}

// The child widgets are deleted by the base class, after this class's own members are gone.
// Cutting the grid's connections here keeps a late signal from running a handler on a
// half-destroyed form.
Frm_Excel_Ekders_Aktarimi::~Frm_Excel_Ekders_Aktarimi() { SPR_DETAY->disconnect(this); }

// The index column is by definition the last one, so its number moves whenever KolonAyarlariniOku
// changes the column count. Ask for it each time instead of keeping it.
int Frm_Excel_Ekders_Aktarimi::indeksSutunu() const { return SPR_DETAY->sheet().maxCols(); }

// Loads the month's setup, fills both settings grids with defaults and then lays the saved files
// over them, so a file that cannot be loaded simply leaves the defaults in place. The month setup
// must come first: the choices of the combo column are made from its kinds. The closing call
// checks the result and lays out the detail grid.
void Frm_Excel_Ekders_Aktarimi::AyarlariYukle() {
  kurulum_ = EkDersAyiniYukle(durum().donem, durum().AktifAy);
  const QString klasor = durum().ProgramYolu + u'/';
  {
    Sheet& g = SPR_EXCEL_DOSYASI->sheet();
    Sheet::UpdateBatch toplu(g);
    g.setMaxCols(2);
    g.setMaxRows(kKolonAyariSayisi);
    g.setText(0, 1, QStringLiteral("Alan Bilgisi"));
    g.setText(0, 2, QStringLiteral("Kolon No"));
    const QStringList varsayilan = VarsayilanKolonDegerleri();
    for (int r = 1; r <= kKolonAyariSayisi; ++r) {
      g.setText(r, 1, QString::fromUtf8(kKolonAdlari[r - 1]));
      g.setText(r, 2, varsayilan[r - 1]);
    }
    g.setLocked(CellRange::column(1), true);
    g.setColWidth(1, 28);
    g.setColWidth(2, 12);
    Sheet dosya;
    if (mvx::grid::loadGridFile(klasor + kExcelKolonlariDosyasi, dosya) == mvx::grid::GridFileStatus::Ok)
      for (int r = 1; r <= kKolonAyariSayisi && r <= dosya.maxRows(); ++r) g.setText(r, 2, dosya.text(r, 2));  // an older file has five rows
  }
  {
    Sheet& g = SPR_EKDERSLER->sheet();
    Sheet::UpdateBatch toplu(g);
    g.setMaxCols(5);
    g.setMaxRows(3);
    g.setTexts(0, 1, {QStringLiteral("Ek Dets Adı"), QStringLiteral("Kodu"), QStringLiteral("Var"), QStringLiteral("Top Kol"),
                      QStringLiteral("Ek Ders Bordro Karşılığı")});
    // The combo holds display texts, not codes; gruplar() turns the chosen text back into a code
    // with TurSecenegiKodu, so TurSecenegi and that function must stay each other's reverse.
    QStringList secenekler;
    for (const EkDersTuru& t : kurulum_.Turler) secenekler << TurSecenegi(t);
    const std::vector<ExcelGrubu> v = VarsayilanGruplar();
    for (int r = 1; r <= 3; ++r) {
      const ExcelGrubu& x = v[std::size_t(r - 1)];
      g.setTexts(r, 1, {x.Adi, x.Kodu, QStringLiteral("1"), QString::number(x.ToplamKolonu), QString()});
    }
    g.setFormat(CellRange::column(5), CellFormat::combo(secenekler));
    g.setLocked(CellRange::column(1), true);
    g.setColWidth(1, 12);
    g.setColWidth(5, 28);
    // Column 1 is not taken from the file, so the group names remain the built-in ones; code,
    // presence, total column and mapping are the saved ones.
    Sheet dosya;
    if (mvx::grid::loadGridFile(klasor + kExcelKarsiliklariDosyasi, dosya) == mvx::grid::GridFileStatus::Ok)
      for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 5; ++c) g.setText(r, c, dosya.text(r, c));
  }
  KolonAyarlariniOku();
}

// Reads the three group rows as they stand in the grid now, so edits count even if they were never
// saved to the file. A group is present only when its cell is exactly "1" after trimming; any
// other text means absent.
std::vector<ExcelGrubu> Frm_Excel_Ekders_Aktarimi::gruplar() const {
  const Sheet& g = SPR_EKDERSLER->sheet();
  std::vector<ExcelGrubu> l;
  for (int r = 1; r <= 3; ++r)
    l.push_back({g.text(r, 1), g.text(r, 2).trimmed(), g.text(r, 3).trimmed() == QLatin1String("1"),
                 TopKolonu(g.text(r, 4)), TurSecenegiKodu(g.text(r, 5))});
  return l;
}

// Checks both settings grids, then rebuilds girisler_ and the detail grid from them. A failed
// check shows its message and returns false before the rows or the grid are touched. Success
// throws away the rows read earlier and clears the unsaved mark, because their day values were
// laid out for the old entries and would no longer fit the new columns.
bool Frm_Excel_Ekders_Aktarimi::KolonAyarlariniOku() {
  const Sheet& k = SPR_EXCEL_DOSYASI->sheet();
  QStringList degerler;
  for (int r = 1; r <= kKolonAyariSayisi; ++r) degerler << k.text(r, 2);
  // The namespace must be written out: inside the class the bare name finds this method, which
  // takes no arguments, and not the free function that parses the values.
  if (const std::optional<QString> hata = Module_EkDers::KolonAyarlariniOku(degerler, ayarlar_)) {
    bilgi(*hata, this, mvx::ui::Icon::Warning);
    return false;
  }
  const Sheet& m = SPR_EKDERSLER->sheet();
  for (int r = 1; r <= 3; ++r) {
    if (const std::optional<QString> hata = TopKolonuHatasi(m.text(r, 1), m.text(r, 4))) {
      bilgi(*hata, this, mvx::ui::Icon::Warning);
      return false;
    }
  }
  girisler_ = ExcelGirisleri(kurulum_, gruplar());
  satirlar_.clear();
  kaydedilmedi_ = false;
  // The detail grid: the fixed columns, then a column per day and mapped group.
  int gunSutunu = 0;
  // Only entries mapped to a lesson kind (Tur not negative) get day columns. The others stay in
  // girisler_, so positions in that list still match the values in each row's Gunler.
  for (const ExcelGirisi& g : girisler_)
    if (g.Tur >= 0) ++gunSutunu;
  const int gunSayisi = std::min(kurulum_.GunSayisi, kEnFazlaGunSayisi);
  Sheet& d = SPR_DETAY->sheet();
  Sheet::UpdateBatch toplu(d);
  d.setMaxRows(0);
  // With 31 days and 2 mapped entries there are 62 day columns, kIlkGun to kIlkGun + 61, and the
  // index lands in kIlkGun + 62. With no mapped entry the index takes kIlkGun itself.
  d.setMaxCols(kIlkGun + gunSayisi * gunSutunu);  // the last column keeps the row's index, hidden
  d.setTexts(0, 1, {QStringLiteral("Seç"), QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("No"),
                    QStringLiteral("Gündüz"), QStringLiteral("Gece"), QStringLiteral("Hafta S."), QStringLiteral("Toplam")});
  d.setFormat(CellRange::column(kSec), CellFormat::check());
  d.setFormat(CellRange::column(kNo), CellFormat::integer());
  // Everything except the tick is locked, because the save takes the hours from satirlar_ and an
  // edit in these cells would not reach it.
  d.setLocked(CellRange::columns(kAdi, d.maxCols()), true);
  d.setColWidth(kAdi, 16);
  d.setColWidth(kSoyadi, 16);
  int c = kIlkGun;
  // Days run outside and entries inside, and ExcelDosyasiniOku fills the cells in the same order
  // with the same skip of unmapped entries. Change one loop and the other must follow, or hours
  // appear under the wrong heading.
  for (int gun = 0; gun < gunSayisi; ++gun)
    for (const ExcelGirisi& g : girisler_) {
      if (g.Tur < 0) continue;
      const QDate t = kurulum_.Gunler[std::size_t(gun)];
      d.setText(0, c, t.toString(QStringLiteral("dd MM ")) + g.GrupKodu);
      // gun counts from zero, so the first, third and fifth days get kTekGun; the alternating
      // colour keeps the columns of one day together to the eye.
      d.setBackColor(CellRange::column(c), gun % 2 == 0 ? kTekGun : kCiftGun);
      d.setColWidth(c, 6);
      ++c;
    }
  d.setColHidden(indeksSutunu(), true);
  return true;
}

void Frm_Excel_Ekders_Aktarimi::CMD_DOSYA_SEC_Click() {
  mvx::ui::FileDialogRequest r;
  r.kind = mvx::ui::FileDialogKind::Open;
  r.title = QStringLiteral("Excel Dosyasını Seç");
  r.filter = QStringLiteral("Excel Dosyaları|*.XLS;*.XLSX");
  r.fileName = TXT_BILGI->text();
  // Cancelling leaves the path as it was. Choosing a file only fills the box; nothing is read
  // until the fetch button is pressed, which also accepts a path typed by hand.
  if (const std::optional<QString> yol = mvx::ui::openFileName(r, this)) TXT_BILGI->setText(*yol);
}

// Opens or closes the settings panel. Closing it here does not write the files; only the panel's
// own close button does, though the next read uses the edited values either way.
void Frm_Excel_Ekders_Aktarimi::CMD_KOLON_AYARLARI_Click() {
  FRA_EXCEL_DOSYASI->setVisible(!FRA_EXCEL_DOSYASI->isVisible());
  if (FRA_EXCEL_DOSYASI->isVisible()) {
    // The layout has to be recalculated first, or sizeHint could still be the size without the
    // panel. expandedTo only enlarges, so a window the user has made bigger keeps its size.
    if (layout()) layout()->activate();
    resize(size().expandedTo(sizeHint()));
  }
}

// Writes the grids as they are, without checking the values; that happens at the next read or
// load. If the first file fails the second is not tried, and one message covers both.
void Frm_Excel_Ekders_Aktarimi::AyarlariKaydet() {
  const QString klasor = durum().ProgramYolu + u'/';
  const bool tamam = mvx::grid::saveGridFile(SPR_EXCEL_DOSYASI->sheet(), klasor + kExcelKolonlariDosyasi) &&
                     mvx::grid::saveGridFile(SPR_EKDERSLER->sheet(), klasor + kExcelKarsiliklariDosyasi);
  if (!tamam) bilgi(QStringLiteral("Kolon ayarları kaydedilemedi."), this, mvx::ui::Icon::Warning);
}

void Frm_Excel_Ekders_Aktarimi::CMD_EXCEL_DOSYASI_KAPAT_Click() {
  AyarlariKaydet();
  FRA_EXCEL_DOSYASI->hide();
}

void Frm_Excel_Ekders_Aktarimi::CMD_BILGILERI_GETIR_Click() { ExcelDosyasiniOku(); }

// Applies the settings, reads the workbook into satirlar_ and shows it. Since the settings step
// empties the old rows, a read that then fails leaves an empty grid with nothing waiting to be
// saved. A group without a mapping is only announced: the read goes on without its hours.
void Frm_Excel_Ekders_Aktarimi::ExcelDosyasiniOku() {
  if (!KolonAyarlariniOku()) return;
  const std::vector<ExcelGrubu> g = gruplar();
  if (const QStringList eksik = EslesmeyenGruplar(g, girisler_); !eksik.isEmpty())
    bilgi(eksik.join(QStringLiteral(", ")) +
              QStringLiteral(" için ek ders bordro karşılığı seçilmemiş; bu saatler aktarılmayacak."),
          this);
  const bool puantaj = OPT_PUANTAJ->isChecked();
  ExcelOkumaSonucu sonuc;
  {
    mvx::ui::BusyCursor bekle;
    TXT_ACIKLAMA->clear();
    sonuc = Module_EkDers::ExcelDosyasiniOku(durum().BordroDb, durum().AktifAy, kurulum_, ayarlar_, girisler_, puantaj,
                                             TXT_BILGI->text().trimmed(), [this](int r) {
                                               TXT_ACIKLAMA->setText(
                                                   QStringLiteral("Ek Ders Bilgileri Alınıyor. (Excel Satır No:%1)").arg(r));
                                             });
    TXT_ACIKLAMA->clear();
  }
  if (sonuc.durum != ExcelOkumaSonucu::Durum::Tamam) {
    bilgi(OkumaHatasi(sonuc.durum, TXT_BILGI->text().trimmed(), ayarlar_.Sayfa, sonuc.eskiBicim), this,
          mvx::ui::Icon::Warning);
    return;
  }
  satirlar_ = std::move(sonuc.satirlar);
  Sheet& d = SPR_DETAY->sheet();
  Sheet::UpdateBatch toplu(d);
  d.setMaxRows(int(satirlar_.size()));
  for (std::size_t i = 0; i < satirlar_.size(); ++i) {
    const ExcelSatiri& s = satirlar_[i];
    const int r = int(i) + 1;
    d.setText(r, kSec, s.Secili ? QStringLiteral("1") : QStringLiteral("0"));
    d.setText(r, kAdi, s.Adi);
    d.setText(r, kSoyadi, s.Soyadi);
    d.setText(r, kNo, QString::number(s.No));
    // Fifteen significant digits hide binary rounding: a sum held as 0.30000000000000004 is shown
    // as 0.3. Only the display is affected, as the save uses the value in satirlar_.
    for (const ExcelGirisi& e : girisler_)
      if (e.ToplamKolonu > 0) d.setText(r, e.DetayKolonu, QString::number(s.Toplamlar[std::size_t(e.Grup)], 'g', 15));
    d.setText(r, kToplam, QString::number(qint64(s.Toplam)));
    int c = kIlkGun;
    const std::size_t n = girisler_.size();
    // Gunler holds one value per entry for each day, unmapped entries included, so j % n gives the
    // entry and c moves on only for mapped ones. With three entries and the second unmapped, j =
    // 0, 2, 3, 5 go to the first four day columns, while 1 and 4 are skipped.
    for (std::size_t j = 0; j < s.Gunler.size(); ++j) {
      if (girisler_[j % n].Tur < 0) continue;
      d.setText(r, c++, QString::number(s.Gunler[j], 'g', 15));
    }
    // Zero-based position in satirlar_, while grid rows count from 1; this is the link
    // CMD_KAYIT_Click reads after any sorting.
    d.setText(r, indeksSutunu(), QString::number(i));
  }
  kaydedilmedi_ = !satirlar_.empty();
  if (!satirlar_.empty()) SPR_DETAY->setActiveCell(1, 1);
}

// Collects the rows in their current grid order, lets KayitSecimiYap join those of one person,
// asks about hours over the weekly bound and stores the rest in one call. The closing message
// gives the number stored and names those left out with their reasons.
void Frm_Excel_Ekders_Aktarimi::CMD_KAYIT_Click() {
  if (!davranis_->requireWriteRight()) return;
  const Sheet& d = SPR_DETAY->sheet();
  const int toplam = d.maxRows();
  int kaydedilen = 0;
  QStringList notlar;
  std::vector<const ExcelSatiri*> isaretsizler;
  {
    mvx::ui::BusyCursor bekle;
    // These pointers, like those in isaretsizler, are into satirlar_, so that list must not be
    // changed before the notes are written at the end.
    std::vector<std::pair<const ExcelSatiri*, bool>> tumu;
    for (int r = 1; r <= toplam; ++r) {
      bool ok = false;
      const std::size_t i = std::size_t(d.text(r, indeksSutunu()).toInt(&ok));
      // A cell that is not a number converts to 0, which would pass for the first row, hence the
      // ok test. A negative number becomes a huge unsigned one and fails the size test.
      if (!ok || i >= satirlar_.size()) continue;
      const ExcelSatiri& s = satirlar_[i];
      // Number 0 means no person was matched. Such a row is refused here when ticked, with the
      // reader's own reason if it gave one; an unticked one goes on to the selection with the
      // others.
      if (d.isTicked(r, kSec) && s.No == 0) {
        notlar << (s.Hata.isEmpty() ? QStringLiteral("%1: personel bulunamadı.").arg(ExcelSatirAdi(s)) : s.Hata);
        continue;
      }
      tumu.emplace_back(&s, d.isTicked(r, kSec));
    }
    // A person listed more than once has his rows stored together, counted once; a row of his the
    // reader refused refuses them all. A row not ticked is named too, with the reason the reader
    // unticked it for.
    KayitSecimi secim = KayitSecimiYap(tumu);
    isaretsizler = std::move(secim.isaretsizler);
    // These are copies, so a refusal written into Hata below does not mark satirlar_; another save
    // starts from the reader's results and asks again.
    std::vector<ExcelSatiri> kisiler = std::move(secim.kisiler);
    // Hours beyond the weekly bound are stored only when the officer says so, asked once naming
    // every such person; "Hayır" leaves them unstored and named.
    QStringList asanlar;
    for (const ExcelSatiri& s : kisiler)
      if (s.Hata.isEmpty() && HaftalikSiniriAsiyor(kurulum_, ExcelSatirSaati(girisler_, s)))
        asanlar << HaftalikSinirSatiri(ExcelSatirAdi(s), ExcelSatirSaati(girisler_, s));
    if (!asanlar.isEmpty()) {
      const mvx::ui::Answer cevap = mvx::ui::showMessage(
          {HaftalikSinirSorusu(kurulum_, asanlar), QStringLiteral("Uyarı"), mvx::ui::Icon::Question,
           mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
          this);
      if (cevap != mvx::ui::Answer::Yes)
        for (ExcelSatiri& s : kisiler)
          if (s.Hata.isEmpty() && HaftalikSiniriAsiyor(kurulum_, ExcelSatirSaati(girisler_, s)))
            s.Hata = HaftalikSinirRetMetni(ExcelSatirAdi(s));
    }
    // One save is one unit of work: a refused person is left out alone, a failure of the
    // database keeps nothing of it.
    const ExcelKayitSonucu kayit = ExcelSatirlariniKaydet(
        durum().BordroDb, durum().donem, kurulum_, girisler_, kisiler,
        [this](int sira, int n) { TXT_ACIKLAMA->setText(QStringLiteral("%1/%2").arg(n).arg(sira)); });
    TXT_ACIKLAMA->clear();
    // Leaving here keeps kaydedilmedi_ set: the rows stay on the grid for another try, and closing
    // still warns.
    if (!kayit.hata.isEmpty()) {
      bilgi(QStringLiteral("Ek ders saatleri kaydedilemedi; hiçbir kişinin saatleri değişmedi.\n\n") + kayit.hata, this,
            mvx::ui::Icon::Critical);
      return;
    }
    kaydedilen = kayit.kaydedilen;
    notlar << kayit.reddedilenler;
  }
  notlar << IsaretsizSatirNotlari(isaretsizler);
  // Cleared even when some people were refused, since they are named in the message below. The
  // rows stay on the grid and can be saved again.
  kaydedilmedi_ = false;
  QString metin = QStringLiteral("%1 kişinin ek ders saatleri kaydedildi.").arg(kaydedilen);
  if (!notlar.isEmpty()) metin += QStringLiteral("\n\nKaydedilmeyenler:\n") + notlar.join(u'\n');
  bilgi(metin, this, notlar.isEmpty() ? mvx::ui::Icon::Information : mvx::ui::Icon::Warning);
}

// Asks before rows that were read but not stored are lost. Any answer but yes ignores the event
// and the form stays open; the exit button calls close() and so comes through here too.
void Frm_Excel_Ekders_Aktarimi::closeEvent(QCloseEvent* olay) {
  if (kaydedilmedi_) {
    const mvx::ui::Answer cevap = mvx::ui::showMessage(
        {QStringLiteral("Excel dosyasından alınan bilgiler kaydedilmedi. Çıkmak istiyor musunuz?"), QStringLiteral("Uyarı"),
         mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo, mvx::ui::Answer::No},
        this);
    if (cevap != mvx::ui::Answer::Yes) {
      olay->ignore();
      return;
    }
  }
  QDialog::closeEvent(olay);
}
