/*
 * Builds the modal dialogs through which stored designs are opened, deleted, restored, exported
 * and imported. The two list dialogs take their mode from bytIslem, which the caller sets before
 * yukle() fills the grid; their confirm handlers then read the chosen rows back from the grid's
 * sheet and hand the numbers to the copy routines. The folder picker and the rename prompt are
 * helpers of the transfer dialog and pass their answer back in a member that is filled on
 * acceptance. Failures arrive as exceptions and are turned into message boxes in the handlers, so
 * the dialogs stay open after them.
 */
#include "designer/ekran/DizaynDiyaloglari.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/VeritabaniAc.h"
#include "designer/DizaynDurumu.h"
#include "designer/DizaynHatasi.h"
#include "designer/DizaynKopyalama.h"
#include "designer/DizaynVeritabani.h"
#include "designer/OrtakRutinler.h"
#include "designer/ekran/EkranParcalari.h"
#include "designer/ekran/Kutular.h"
#include "platform/db/DbError.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/text/Turkish.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using mvx::ui::Answer;
using mvx::ui::Icon;

namespace {

// Reads a design number out of a grid cell: " 12 " gives 12 and true, while "", "12a" or a number
// too large for 32 bits gives false. A failed conversion leaves 0 in *deger, so callers must test
// the result and not the number.
bool sayiMi(const QString& s, qint32* deger) {
  bool tamam = false;
  *deger = s.trimmed().toInt(&tamam);
  return tamam;
}

}  // namespace

// ---- frmRaporSecim ----------------------------------------------------------------------------

frmRaporSecim::frmRaporSecim(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRaporSecim"));
  setWindowTitle(QStringLiteral("Rapor Seçimi"));
  auto* ana = new QHBoxLayout(this);
  auto* liste = new QGroupBox(QStringLiteral("Rapor Listesi"), this);
  auto* listeDuzen = new QVBoxLayout(liste);
  tablo_ = new GridView(liste);
  tablo_->setObjectName(QStringLiteral("vspDizaynlar"));
  // The sheet starts with no data rows and three columns. Row 0 holds the headings and data begins
  // at row 1, which is why the handlers below treat row 0 as a click on a heading and Tamam()
  // refuses rows under 1.
  satirlar_ = std::make_unique<Sheet>(0, 3);
  satirlar_->setText(0, 1, QStringLiteral("Rapor No"));
  satirlar_->setText(0, 2, QStringLiteral("Rapor Adı"));
  satirlar_->setText(0, 3, QStringLiteral("Açıklama"));
  satirlar_->setFormat(CellRange::all(), CellFormat::staticText());
  // Set after the format for the whole sheet, because it replaces that format for the number
  // column; in the other order the right alignment would be lost.
  satirlar_->setFormat(CellRange::column(1), CellFormat::staticText().aligned(Qt::AlignRight));
  satirlar_->setColWidth(2, 24);
  satirlar_->setColWidth(3, 24);
  // The grid gets a plain pointer to the sheet, while the dialog keeps the ownership in satirlar_.
  // Rows are changed through satirlar_, so both must go on referring to the same sheet.
  tablo_->setSheet(satirlar_.get());
  tablo_->setOperationMode(GridView::OperationMode::Row);
  tablo_->setVisibleRowsHint(12);
  listeDuzen->addWidget(tablo_);
  ana->addWidget(liste, 2);

  auto* sag = new QVBoxLayout;
  auto* aciklama = new QGroupBox(QStringLiteral("Açıklama"), this);
  auto* aciklamaDuzen = new QVBoxLayout(aciklama);
  aciklamaDuzen->addWidget(yardim(QStringLiteral("Yandaki listede, yukarı ve aşağı ok tuşlarına basarak, seçmek istediğiniz raporun "
                                                 "üzerine gelebilirsiniz. Klavyeden enter tuşuna basarak ya da listede seçtiğiniz "
                                                 "raporun üzerinde mouse ile çift tıklayarak seçiminizi yapabilirsiniz."),
                                  aciklama));
  aciklamaDuzen->addWidget(yardim(QStringLiteral("Yandaki listede yer alan raporları, numaralarına, adlarına veya açıklamalarına "
                                                 "göre sıralayabilirsiniz. Sıralama işlemi için sıralayacağınız sütunun başlığını "
                                                 "mouse ile tıklayınız."),
                                  aciklama));
  sag->addWidget(aciklama);
  auto* ara = new QGroupBox(QStringLiteral("Ara / Bul"), this);
  auto* araDuzen = new QVBoxLayout(ara);
  araDuzen->addWidget(yardim(QStringLiteral("Yukarıdaki listede, rapor adlarında veya açıklamalarında, aşağıdaki kutuya yazılan "
                                            "ibarenin geçtiği raporlar listelenir. Aşağıdaki kutuda hiçbirşey yazmıyor ise tüm "
                                            "raporlar listelenir."),
                             ara));
  txtAraBul_ = new QLineEdit(ara);
  txtAraBul_->setObjectName(QStringLiteral("txtAraBul"));
  araDuzen->addWidget(txtAraBul_);
  sag->addWidget(ara);
  sag->addStretch(1);
  auto* dugmeler = new QHBoxLayout;
  cmdTamam_ = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Aç"));
  QPushButton* iptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("&İptal"));
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdTamam_);
  dugmeler->addWidget(iptal);
  sag->addLayout(dugmeler);
  ana->addLayout(sag, 1);

  connect(cmdTamam_, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(iptal, &QPushButton::clicked, this, &QDialog::close);
  // Each change of the search text rebuilds the rows from dizaynlar_, without reading the database
  // again.
  connect(txtAraBul_, &QLineEdit::textChanged, this, [this] { listele(); });
  // A double click on a heading or on column 0 chooses nothing; otherwise a quick second click
  // while sorting would open or delete the active design.
  connect(tablo_, &GridView::cellDoubleClicked, this, [this](int sutun, int satir) {
    if (satir > 0 && sutun > 0) Tamam();
  });
  // Sorting works on the sheet alone and leaves dizaynlar_ in its loaded order, so the chosen
  // order lasts until listele() next rebuilds the rows.
  connect(tablo_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    if (satir == 0 && sutun > 0) DizaynListesiSirala(*satirlar_, sutun);
  });
  // Enter is marked as handled before Tamam() runs, so the key means "choose this row" and is not
  // left to the grid's own handling.
  connect(tablo_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
      *islendi = true;
      Tamam();
    }
  });
}

// Defaulted here, where Sheet is a complete type, since destroying the unique_ptr member has to
// delete one.
frmRaporSecim::~frmRaporSecim() = default;

// Loads the list for the mode in bytIslem: 0 opens, 1 deletes, 2 restores deleted designs. The
// first two list the designs of RaporDb, the third those of the file of deleted designs. The mode
// must be set before the call, because the columns, the source and the button caption all depend
// on it.
void frmRaporSecim::yukle() {
  dizaynlar_.clear();
  silinmeTarihleri_.clear();
  const QString klasor = dizaynDurumu().programYolu();
  if (bytIslem == 2) {
    // Restoring shows a fourth column with the deletion date. The two text columns shrink from 24
    // to 16.5 each, so that with the 10 of the date the three take 43 where the two took 48.
    satirlar_->setMaxCols(4);
    satirlar_->setText(0, 4, QStringLiteral("Silinme Tarihi"));
    satirlar_->setFormat(CellRange::column(4), CellFormat::staticText());
    satirlar_->setColWidth(2, 16.5);
    satirlar_->setColWidth(3, 16.5);
    satirlar_->setColWidth(4, 10);
    // Without the file of deleted designs there is nothing to restore: the user is told where it
    // was looked for, the button still gets its caption, and the dialog stays up with no designs
    // loaded.
    const auto mds = DizaynDosyasiBul(klasor, QString::fromLatin1(kSilinenlerDb));
    if (!mds) {
      kutu(DosyaBulunamadiMetni(klasor, QString::fromLatin1(kSilinenlerDb)), QStringLiteral("Dosya bulunamadı"), Icon::Critical, this);
      cmdTamam_->setText(QStringLiteral("&Yükle"));
      return;
    }
    for (const Dizayn::SilinenDizayn& d : Dizayn::SilinenDizaynlariListele(*mds)) {
      // The design and its deletion date are appended together, so the same index in both lists
      // means the same design. listele() and Tamam() rely on this, and whatever removes from one
      // list must remove from the other.
      dizaynlar_ << d.dizayn;
      silinmeTarihleri_ << d.silinmeTarihi;
    }
  } else {
    dizaynlar_ = Dizayn::DizaynlariNumarayla(dizaynDurumu().RaporDb);
  }
  cmdTamam_->setText(bytIslem == 0 ? QStringLiteral("&Aç") : bytIslem == 1 ? QStringLiteral("&Sil") : QStringLiteral("&Yükle"));
  listele();
}

void frmRaporSecim::listele() {
  // The search runs over the listed rows: Turkish, without regard to letter case.
  const QString aranan = mvx::text::upperTr(txtAraBul_->text().trimmed());
  // The rows are emptied and appended again from dizaynlar_, so clearing the search box brings
  // back the designs hidden by an earlier search.
  satirlar_->setMaxRows(0);
  for (int i = 0; i < dizaynlar_.size(); ++i) {
    const ListelenenDizayn& d = dizaynlar_[i];
    // A design stays when its name or its description contains the text; the number is not
    // searched. An empty search skips the test and lists the whole of dizaynlar_.
    if (!aranan.isEmpty() && !mvx::text::upperTr(d.ad).contains(aranan) && !mvx::text::upperTr(d.aciklama).contains(aranan)) continue;
    const int r = satirlar_->appendRow();
    satirlar_->setText(r, 1, QString::number(d.no));
    satirlar_->setText(r, 2, d.ad);
    satirlar_->setText(r, 3, d.aciklama);
    // The date is looked up with the index of the full list, i, and not with the sheet row r. With
    // a search active the two differ: if the first two designs are filtered out, the third has i =
    // 2 but r = 1.
    if (bytIslem == 2) satirlar_->setText(r, 4, silinmeTarihleri_.value(i));
  }
  // The first row becomes active after each rebuild, so Enter or the button has a row to act on
  // straight away. An empty result is left alone, as there is no row 1 to go to.
  if (satirlar_->maxRows() > 0) tablo_->setActiveCell(1, 1);
}

// Acts on the active row according to bytIslem. The number is read from the sheet and not from
// dizaynlar_ by position, because sorting and searching make the sheet's order differ from the
// list's.
void frmRaporSecim::Tamam() {
  const int satir = tablo_->activeRow();
  qint32 no = 0;
  if (satir < 1 || !sayiMi(satirlar_->text(satir, 1), &no)) return;
  const QString ad = satirlar_->text(satir, 2);
  const QString klasor = dizaynDurumu().programYolu();
  const QString mds = QDir(klasor).filePath(QString::fromLatin1(kSilinenlerDb));
  try {
    if (bytIslem == 0) {
      mvx::ui::BusyCursor kum;
      // dizaynAc is supplied by the caller and does the opening. When it is not set or returns
      // false, the dialog stays open for another choice.
      if (dizaynAc && dizaynAc(no)) {
        // Tells the caller that a design was opened: PencereIsleminiYap sets this to 1 before
        // showing the dialog and ends the program when it still finds 1 afterwards. It therefore
        // has to be cleared on this path alone.
        bytAnaMenuden = 0;
        accept();
      }
    } else if (bytIslem == 1) {
      if (!soru(QStringLiteral("Dizayn silinecektir, onaylıyor musunuz?"), QStringLiteral("Dizayn Silme İşlemi"), this)) return;
      // When the search finds no file of deleted designs, the plain path in the program folder is
      // passed instead, so DizaynSil receives a path in both cases.
      DizaynSil(dizaynDurumu().RaporDb, no, DizaynDosyasiBul(klasor, QString::fromLatin1(kSilinenlerDb)).value_or(mds));
      // Reached when DizaynSil has returned without an exception; after a failure the row and the
      // list entry both stay. The entry is taken out of dizaynlar_ too, or the next search would
      // show the deleted design again.
      satirlar_->deleteRows(satir);
      dizaynlar_.removeIf([no](const ListelenenDizayn& d) { return d.no == no; });
    } else {
      if (!soru(QStringLiteral("Dizayn geri yüklenecektir, onaylıyor musunuz?"), QStringLiteral("Silinen Dizaynı Geri Yükleme İşlemi"),
                this))
        return;
      const qint32 yeni = DizaynGeriYukle(dizaynDurumu().RaporDb, no,
                                          DizaynDosyasiBul(klasor, QString::fromLatin1(kSilinenlerDb)).value_or(mds));
      satirlar_->deleteRows(satir);
      // Takes the restored design out of both lists at the same index to keep them in step. The
      // loop ends right after the removal, since the following entries have moved down by one.
      for (int i = 0; i < dizaynlar_.size(); ++i)
        if (dizaynlar_[i].no == no) {
          dizaynlar_.removeAt(i);
          silinmeTarihleri_.removeAt(i);
          break;
        }
      kutu(QStringLiteral("%1 isimli rapor %2 numaralı rapor olarak geri yüklenmiştir.").arg(ad).arg(yeni),
           QStringLiteral("Silinen Rapor Geri Yüklenmiştir"), Icon::Information, this);
    }
  } catch (const DizaynHatasi& e) {
    kutu(e.mesaj(), e.baslik(), Icon::Critical, this);
  } catch (const mvx::db::DbError& e) {
    // A failed restore names the design in a message of its own, while opening and deleting show
    // the database's message. A DizaynHatasi is caught above and brings both its text and its
    // title.
    if (bytIslem == 2)
      kutu(ad + QStringLiteral(" isimli rapor geri yüklenememiştir."), QStringLiteral("Silinen Rapor Geri Yüklenememiştir"), Icon::Critical,
           this);
    else
      kutu(e.userMessage(), QStringLiteral("Dizayn"), Icon::Critical, this);
  }
}

// ---- frmAktarimSahaAdi --------------------------------------------------------------------------

frmAktarimSahaAdi::frmAktarimSahaAdi(int bytIslem, const QString& ad, const QSet<QString>& secilenler, QWidget* parent)
    : QDialog(parent), bytIslem_(bytIslem), ad_(ad), secilenler_(secilenler) {
  setObjectName(QStringLiteral("frmAktarimSahaAdi"));
  setWindowTitle(QStringLiteral("İsim Değişikliği"));
  // Listing the window hints explicitly leaves the close button out of the title bar, so the
  // window offers &Tamam as its one button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* ana = new QGridLayout(this);
  // The mode 1 stands for a formula and any other value for a field entered on screen; the import
  // in frmDizaynAktarim::Tamam passes 1 or 0.
  auto* tip = new QLabel(bytIslem == 1 ? QStringLiteral("Formül") : QStringLiteral("Ekrandan Girilecek Bilgi"), this);
  tip->setObjectName(QStringLiteral("lblSahaTipi"));
  auto* adEtiketi = new QLabel(ad, this);
  adEtiketi->setObjectName(QStringLiteral("lblSahaAdi"));
  ana->addWidget(new QLabel(QStringLiteral("Saha Tipi :"), this), 0, 0);
  ana->addWidget(tip, 0, 1);
  ana->addWidget(new QLabel(QStringLiteral("Saha İsmi :"), this), 1, 0);
  ana->addWidget(adEtiketi, 1, 1);
  ana->addWidget(yardim(QStringLiteral("Mevcut raporlarda bu isimde bir saha vardır. Aktarılan sahayı hangi isimle kaydetmek "
                                       "istiyorsunuz? Eğer aynı ismi kullanırsanız mevcut bilgi silinip yerine aktarılan bilgi "
                                       "kaydedilecektir."),
                        this),
                 2, 0, 1, 2);
  txtAd_ = new QLineEdit(ad, this);
  txtAd_->setObjectName(QStringLiteral("txtAd"));
  // The limit also cuts text already in the box: an incoming name of 60 characters is offered as
  // its first 50.
  txtAd_->setMaxLength(50);
  ana->addWidget(new QLabel(QStringLiteral("Yeni İsim :"), this), 3, 0);
  ana->addWidget(txtAd_, 3, 1);
  QPushButton* tamam = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  ana->addWidget(tamam, 4, 1, Qt::AlignRight);
  ana->setColumnStretch(1, 1);
  setMinimumWidth(420);
  // strYeniAd is filled, trimmed, when the name has passed the check. The import reads it after
  // the dialog has closed, so it must be set before accept().
  connect(tamam, &QPushButton::clicked, this, [this] {
    if (IsimKontrol()) {
      strYeniAd = txtAd_->text().trimmed();
      accept();
    }
  });
}

bool frmAktarimSahaAdi::IsimKontrol() {
  // The namespace is written out because this method has the same name and would hide the free
  // function. An empty text means the name is accepted; otherwise the text is the message to show.
  const QString hata = Dizayn::IsimKontrol(dizaynDurumu().RaporDb, bytIslem_ == 1, txtAd_->text(), ad_, secilenler_);
  if (hata.isEmpty()) return true;
  // The title is chosen by how the message begins, so the wording in Dizayn::IsimKontrol matters
  // here: a message that no longer starts with "İsim" would appear under the title for duplicates.
  kutu(hata, hata.startsWith(QStringLiteral("İsim")) ? QStringLiteral("Geçersiz Bilgi") : QStringLiteral("Tekrarlı Bilgi"),
       Icon::Warning, this);
  return false;
}

void frmAktarimSahaAdi::closeEvent(QCloseEvent* event) {
  if (result() != QDialog::Accepted) event->ignore();  // every clash must be answered
}

// ---- frmPath ------------------------------------------------------------------------------------

frmPath::frmPath(const QString& baslangic, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPath"));
  setWindowTitle(QStringLiteral("Dosya Yolunu Seçiniz"));
  auto* ana = new QVBoxLayout(this);
  drvAktarim_ = new QComboBox(this);
  drvAktarim_->setObjectName(QStringLiteral("drvAktarim"));
  // Volumes that are not ready are left out. The entry shows the path with the system's
  // separators, while its item data keeps Qt's form, which the handler below uses: "C:\" is shown
  // for "C:/" on Windows.
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    if (s.isValid() && s.isReady()) drvAktarim_->addItem(QDir::toNativeSeparators(s.rootPath()), s.rootPath());
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QString());
  dirAktarim_ = new QTreeView(this);
  dirAktarim_->setObjectName(QStringLiteral("dirAktarim"));
  dirAktarim_->setModel(model_);
  // Column 0, the name, stays visible; size, type and date are of no use for picking a folder.
  for (int i = 1; i < model_->columnCount(); ++i) dirAktarim_->hideColumn(i);
  dirAktarim_->header()->hide();
  // Long folder names scroll sideways instead of being cut.
  dirAktarim_->header()->setStretchLastSection(false);
  dirAktarim_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  txtDosyaYolu_ = new QLineEdit(this);
  txtDosyaYolu_->setObjectName(QStringLiteral("txtDosyaYolu"));
  txtDosyaYolu_->setReadOnly(true);
  ana->addWidget(drvAktarim_);
  ana->addWidget(dirAktarim_, 1);
  ana->addWidget(txtDosyaYolu_);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* tamam = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* iptal = mvx::ui::namedButton(this, QStringLiteral("cmdVazgec"), QStringLiteral("&İptal"));
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(iptal);
  ana->addLayout(dugmeler);
  resize(420, 420);

  // Moves the tree to a folder and writes the path box itself, because the first call comes before
  // the tree's selection signal is connected and the box would otherwise stay empty.
  auto git = [this](const QString& klasor) {
    const QModelIndex i = model_->index(klasor);
    dirAktarim_->setCurrentIndex(i);
    dirAktarim_->scrollTo(i);
    txtDosyaYolu_->setText(QDir::toNativeSeparators(klasor));
  };
  // A box that names no folder starts in the user's documents folder.
  QString ilk = QFileInfo(baslangic).isDir() ? baslangic : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Second fallback: when the documents folder does not exist either, the picker starts in the
  // home folder.
  if (!QFileInfo(ilk).isDir()) ilk = QDir::homePath();
  git(QFileInfo(ilk).absoluteFilePath());
  connect(dirAktarim_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { txtDosyaYolu_->setText(QDir::toNativeSeparators(model_->filePath(i))); });
  // The activated signal also comes when the current drive is chosen again, which lets the user
  // jump back from a deep folder to the root of the same drive.
  connect(drvAktarim_, &QComboBox::activated, this, [this, git](int i) {
    const QString kok = drvAktarim_->itemData(i).toString();
    if (QFileInfo(kok).isDir()) git(kok);  // an empty drive keeps the list as it is
  });
  connect(tamam, &QPushButton::clicked, this, [this] {
    // The path is handed back with forward slashes. Cancelling leaves strSecilenYol unset, and the
    // caller tests for that before changing its own box.
    strSecilenYol = QDir::fromNativeSeparators(txtDosyaYolu_->text());
    accept();
  });
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- frmDizaynAktarim ---------------------------------------------------------------------------

frmDizaynAktarim::frmDizaynAktarim(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDizaynAktarim"));
  setWindowTitle(QStringLiteral("Dizayn Aktarımı"));
  auto* ana = new QVBoxLayout(this);
  auto* yolCercevesi = new QGroupBox(QStringLiteral("Dosya Yolu"), this);
  auto* yolDuzen = new QHBoxLayout(yolCercevesi);
  txtDosyaYolu_ = new QLineEdit(yolCercevesi);
  txtDosyaYolu_->setObjectName(QStringLiteral("txtDosyaYolu"));
  cmdPath_ = mvx::ui::namedButton(yolCercevesi, QStringLiteral("cmdPath"), QStringLiteral("..."));
  yolDuzen->addWidget(txtDosyaYolu_, 1);
  yolDuzen->addWidget(cmdPath_);
  ana->addWidget(yolCercevesi);
  tablo_ = new GridView(this);
  tablo_->setObjectName(QStringLiteral("vspDizaynlar"));
  satirlar_ = std::make_unique<Sheet>(0, 4);
  satirlar_->setText(0, 1, QStringLiteral(" "));
  satirlar_->setText(0, 2, QStringLiteral("Rapor No"));
  satirlar_->setText(0, 3, QStringLiteral("Rapor Adı"));
  satirlar_->setText(0, 4, QStringLiteral("Açıklama"));
  satirlar_->setFormat(CellRange::all(), CellFormat::staticText());
  // Column 1 is the tick box, set over the general format. Its cells hold "0" or "1", and these
  // texts are what AktarimKontrol() and Tamam() compare.
  satirlar_->setFormat(CellRange::column(1), CellFormat::check());
  satirlar_->setFormat(CellRange::column(2), CellFormat::staticText().aligned(Qt::AlignRight));
  satirlar_->setColWidth(3, 24);
  satirlar_->setColWidth(4, 24);
  tablo_->setSheet(satirlar_.get());
  tablo_->setCheckToggle(1, GridView::CheckToggle::ZeroToOneElseZero);
  tablo_->setVisibleRowsHint(10);
  ana->addWidget(tablo_, 1);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* tamam = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* vazgec = mvx::ui::namedButton(this, QStringLiteral("cmdVazgec"), QStringLiteral("&Çıkış"));
  dugmeler->addStretch(1);
  dugmeler->addWidget(tamam);
  dugmeler->addWidget(vazgec);
  ana->addLayout(dugmeler);

  connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(vazgec, &QPushButton::clicked, this, &QDialog::close);
  connect(tablo_, &GridView::cellClicked, this, [this](int sutun, int satir) {
    if (satir == 0 && sutun > 0) DizaynListesiSirala(*satirlar_, sutun);
  });
  // Only an import takes its list from the typed folder, so only then does a new path reload the
  // rows. An export lists RaporDb whatever the target folder, and its ticks survive a change of
  // path.
  connect(txtDosyaYolu_, &QLineEdit::textChanged, this, [this] {
    if (bytIslem == 1) DizaynlariListele();
  });
  connect(cmdPath_, &QPushButton::clicked, this, [this] {
    frmPath p(yol(), this);
    if (mvx::ui::execModal(p) == QDialog::Accepted && p.strSecilenYol) txtDosyaYolu_->setText(QDir::toNativeSeparators(*p.strSecilenYol));
  });
}

frmDizaynAktarim::~frmDizaynAktarim() = default;

// The folder in Qt's form, without surrounding blanks: on Windows " C:\Rapor " becomes "C:/Rapor".
// Checks and copying both go through here, so they see the same path.
QString frmDizaynAktarim::yol() const { return QDir::fromNativeSeparators(txtDosyaYolu_->text().trimmed()); }

// Prepares the dialog for bytIslem, which must be set first: 0 exports designs, 1 imports them
// from a transfer file, 2 loads the standard designs. The last takes its source from the template
// search, so the path controls are disabled.
void frmDizaynAktarim::yukle() {
  satirlar_->setMaxRows(0);
  setWindowTitle(bytIslem == 0 ? QStringLiteral("Rapor Aktar") : bytIslem == 1 ? QStringLiteral("Rapor Yükle")
                                                                                : QStringLiteral("Standart Rapor Yükle"));
  txtDosyaYolu_->setEnabled(bytIslem != 2);
  cmdPath_->setEnabled(bytIslem != 2);
  DizaynlariListele();
}

// Refills the grid from the source of the current mode. Earlier ticks are dropped, since each row
// is created anew with "0".
void frmDizaynAktarim::DizaynlariListele() {
  std::optional<QString> kaynak;
  if (bytIslem == 1) {
    // This runs at each keystroke in the path box, so a half-typed folder just empties the list
    // and raises no message.
    if (!QFileInfo(yol()).isDir()) {
      satirlar_->setMaxRows(0);
      return;
    }
    kaynak = DizaynDosyasiBul(yol(), QString::fromLatin1(kAktarimDb));
  } else if (bytIslem == 2) {
    kaynak = genelmodule::SablonBul(QString::fromLatin1(kRaporSablonu));
  }
  QList<ListelenenDizayn> liste;
  if (bytIslem == 0) {
    try {
      liste = Dizayn::DizaynlariListele(dizaynDurumu().RaporDb);
    } catch (const mvx::db::DbError&) {
      // A database error here leaves the list empty without a message; with no row to tick,
      // AktarimKontrol() then stops the export.
      liste.clear();
    }
  } else if (kaynak) {
    liste = Dizayn::DosyadakiDizaynlar(*kaynak);  // a file that is no design database lists nothing
  }
  satirlar_->setMaxRows(0);
  for (const ListelenenDizayn& d : liste) {
    const int r = satirlar_->appendRow();
    satirlar_->setText(r, 1, QStringLiteral("0"));
    satirlar_->setText(r, 2, QString::number(d.no));
    satirlar_->setText(r, 3, d.ad);
    satirlar_->setText(r, 4, d.aciklama);
  }
}

// Checks what can be known before the confirmation question: at least one ticked row, then the
// target folder or the source file of the mode. Each refusal has shown its own message by the time
// false is returned.
bool frmDizaynAktarim::AktarimKontrol() {
  bool secili = false;
  for (int r = 1; r <= satirlar_->maxRows(); ++r) secili = secili || satirlar_->text(r, 1) == QStringLiteral("1");
  if (!secili) {
    kutu(QStringLiteral("Lütfen aktarmak istediğiniz raporları seçiniz!"), QStringLiteral("Seçim yapılmamış!"), Icon::Warning, this);
    return false;
  }
  if (bytIslem == 0) {
    if (!QFileInfo(yol()).isDir()) {
      kutu(QStringLiteral("Belirtilen 'Dosya Yolu' bulunamadı!"), QStringLiteral("Geçersiz Dosya Yolu"), Icon::Warning, this);
      return false;
    }
    // The user is asked only when a transfer file already lies in the target folder, because
    // exporting replaces it; answering no stops before anything is written.
    if (DizaynDosyasiBul(yol(), QString::fromLatin1(kAktarimDb)) &&
        !soru(QStringLiteral("Belirtilen 'Dosya Yolu'nda 'Aktar.mdb' isimli aktarım dosyası bulunmaktadır. Aktarım işleminden önce bu "
                             "dosya silinecektir. Aktarım işlemine devam etmek istiyor musunuz?"),
              QStringLiteral("Dikkat"), this))
      return false;
    return true;
  }
  // Tamam() dereferences the same file search without testing it, so this check and the one for
  // mode 2 have to stay ahead of it.
  if (bytIslem == 1 && !(QFileInfo(yol()).isDir() && DizaynDosyasiBul(yol(), QString::fromLatin1(kAktarimDb)))) {
    kutu(QStringLiteral("Belirtilen 'Dosya Yolu'nda aktarım dosyası bulunamadı."), QStringLiteral("Dosya bulunamadı!"), Icon::Warning, this);
    return false;
  }
  if (bytIslem == 2 && !genelmodule::SablonBul(QString::fromLatin1(kRaporSablonu))) {
    kutu(QStringLiteral("Standart raporların tutulduğu dosya bulunamadı."), QStringLiteral("Dosya bulunamadı!"), Icon::Warning, this);
    return false;
  }
  return true;
}

void frmDizaynAktarim::Tamam() {
  if (!AktarimKontrol()) return;
  QList<SecilenDizayn> secilenler;
  // The selection is collected from the sheet, so it follows the order the user sorted the rows
  // into. The name goes along with the number.
  for (int r = 1; r <= satirlar_->maxRows(); ++r) {
    qint32 no = 0;
    if (satirlar_->text(r, 1) == QStringLiteral("1") && sayiMi(satirlar_->text(r, 2), &no))
      secilenler << SecilenDizayn{no, satirlar_->text(r, 3)};
  }
  const mvx::db::Database& rapor = dizaynDurumu().RaporDb;
  try {
    if (bytIslem == 0) {
      if (!soru(QStringLiteral("Seçilen raporlar aktarılacaktır, onaylıyor musunuz?"), QStringLiteral("Rapor Aktarma İşlemi"), this)) return;
      QList<AktarilanDizayn> sonuc;
      {
        mvx::ui::BusyCursor kum;
        sonuc = DizaynlariAktar(rapor, secilenler, yol());
      }
      // One message for each transferred design gives the number it received, which can differ
      // from the one it had in the list.
      for (const AktarilanDizayn& a : sonuc)
        kutu(QStringLiteral("%1 isimli rapor %2 numaralı rapor olarak aktarılmıştır.").arg(a.ad).arg(a.yeniNo),
             QStringLiteral("Rapor Aktarılmıştır"), Icon::Information, this);
      kutu(QStringLiteral("Aktarım işlemi tamamlandı."), QStringLiteral("Aktarım İşlemi"), Icon::Information, this);
    } else {
      const QString kaynak = bytIslem == 1 ? *DizaynDosyasiBul(yol(), QString::fromLatin1(kAktarimDb))
                                           : *genelmodule::SablonBul(QString::fromLatin1(kRaporSablonu));
      if (!soru(QStringLiteral("Seçilen raporlar yüklenecektir, onaylıyor musunuz?"), QStringLiteral("Rapor Yükleme İşlemi"), this)) return;
      const QList<AktarilanDizayn> sonuc =
          DizaynlariYukle(rapor, secilenler, kaynak, [&](bool formul, const QString& ad, const QSet<QString>& secilen) {
            frmAktarimSahaAdi f(formul ? 1 : 0, ad, secilen, this);
            mvx::ui::execModal(f);
            return f.strYeniAd;
          });
      for (const AktarilanDizayn& a : sonuc)
        kutu(QStringLiteral("%1 isimli rapor %2 numaralı rapor olarak yüklenmiştir.").arg(a.ad).arg(a.yeniNo),
             QStringLiteral("Rapor Yüklenmiştir."), Icon::Information, this);
      kutu(QStringLiteral("Yükleme işlemi tamamlandı."), QStringLiteral("Yükleme İşlemi"), Icon::Information, this);
    }
  } catch (const DizaynHatasi& e) {
    kutu(e.mesaj(), e.baslik(), Icon::Critical, this);
  } catch (const mvx::db::DbError& e) {
    // The title is the one yukle() gave the window, so a database error appears under the name of
    // the running operation, such as "Rapor Aktar".
    kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
  }
}

}  // namespace Dizayn
