/*
 * Lets the user choose persons, pay kinds, order and typed-in values for a report design, then
 * runs the report and previews it. The constructor builds the controls, yukle fills them from the
 * database, and ListeAl turns them into a RaporIstegi that a worker thread carries out into a
 * working database. The ticks live as text in the sheets behind the grids, while bilgi_ keeps the
 * persons as they were read, and the two are matched by person number. The flag yukleniyor_ keeps
 * the range boxes from overwriting ticks while code fills them. Working databases are collected in
 * calismaDbleri_ and deleted when the form closes or is destroyed.
 */
#include "designer/run/ekran/frmKriter.h"

#include "common/ListeKisileri.h"
#include <QSet>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

#include "common/ekran/ListeFormu.h"
#include "designer/DizaynDurumu.h"
#include "designer/OrtakRutinler.h"
#include "designer/run/ActiveReport5.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "shell/GeciciKlasor.h"

namespace Dizayn::Calisma {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

// The text of a ticked cell. ListeAl compares with exactly this text, so any other content counts
// as unticked.
const QString kIsaretli = QStringLiteral("1");

// The parent given as sahip owns the new widget, here and in the two helpers below, so nothing has
// to delete them.
QGroupBox* cerceve(const QString& ad, const QString& baslik, QWidget* sahip) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  return c;
}

QRadioButton* secenek(const QString& ad, const QString& yazi, QWidget* sahip) {
  auto* s = new QRadioButton(yazi, sahip);
  s->setObjectName(ad);
  return s;
}

// The length also cuts text set by code, so a longer bank name or account number from the database
// is shortened when yukle puts it in.
QLineEdit* kutu(const QString& ad, int uzunluk, QWidget* sahip) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setMaxLength(uzunluk);
  return k;
}

}  // namespace

// Builds the controls and their connections but reads no data: the grids stay without rows until
// yukle is called.
frmKriter::frmKriter(qint32 dizaynNo, QWidget* parent) : QDialog(parent), dizaynNo_(dizaynNo) {
  setObjectName(QStringLiteral("frmKriter"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The default preview. ListeAl calls this function without testing it, so whoever replaces it
  // must leave something callable here.
  onizleyici = [](rpt::Report& rapor, QWidget* sahip) { rpt::ReportViewer::exec(rapor, sahip); };

  auto* ana = new QVBoxLayout(this);
  sstKriter_ = new QTabWidget(this);
  sstKriter_->setObjectName(QStringLiteral("sstKriter"));
  ana->addWidget(sstKriter_, 1);

  // ---- tab 0: "Genel Kriterler" ----
  auto* genel = new QWidget(sstKriter_);
  auto* genelDuzen = new QHBoxLayout(genel);
  QGroupBox* fraPersonel = cerceve(QStringLiteral("fraPersonel"), QStringLiteral("Personel Seçimi"), genel);
  auto* personelDuzen = new QVBoxLayout(fraPersonel);
  sprPersonelSec_ = new GridView(fraPersonel);
  sprPersonelSec_->setObjectName(QStringLiteral("sprPersonelSec"));
  // Row 0 is the heading and persons start at row 1. Column 2 is the tick, and the person number
  // in column 3 is what ListeAl and kisileriYenidenOku read back, so it must stay a plain number.
  kisiler_ = std::make_unique<Sheet>(0, 3);
  kisiler_->setText(0, 1, QStringLiteral("Personelin Adı Soyadı"));
  kisiler_->setText(0, 2, QStringLiteral(" "));
  kisiler_->setText(0, 3, QStringLiteral("Personel No"));
  kisiler_->setFormat(CellRange::column(1), CellFormat::staticText());
  kisiler_->setFormat(CellRange::column(2), CellFormat::check());
  kisiler_->setFormat(CellRange::column(3), CellFormat::staticText().aligned(Qt::AlignRight));
  sprPersonelSec_->setSheet(kisiler_.get());
  sprPersonelSec_->setCheckToggle(2, GridView::CheckToggle::ZeroToOneElseZero);
  personelDuzen->addWidget(sprPersonelSec_);
  auto* isaretDuzen = new QHBoxLayout;
  auto* fraIsaret = new QWidget(fraPersonel);
  fraIsaret->setObjectName(QStringLiteral("fraIsaret"));
  fraIsaret->setLayout(isaretDuzen);
  isaretDuzen->setContentsMargins(0, 0, 0, 0);
  QPushButton* cmdTemizle = mvx::ui::namedButton(fraIsaret, QStringLiteral("cmdTemizle"), QStringLiteral("Tümü İşaretsiz"));
  QPushButton* cmdHepsiniSec = mvx::ui::namedButton(fraIsaret, QStringLiteral("cmdHepsiniSec"), QStringLiteral("Tümü İşaretli"));
  isaretDuzen->addWidget(cmdTemizle);
  isaretDuzen->addWidget(cmdHepsiniSec);
  isaretDuzen->addStretch(1);
  personelDuzen->addWidget(fraIsaret);
  auto* sol = new QVBoxLayout;
  sol->addWidget(fraPersonel, 1);
  genelDuzen->addLayout(sol, 3);

  auto* sag = new QVBoxLayout;
  QGroupBox* frame2 = cerceve(QStringLiteral("Frame2"), QStringLiteral("Liste Bilgileri"), genel);
  auto* liste = new QGridLayout(frame2);
  txttrhRaporTarihi_ = new mvx::ui::MaskedDateEdit(frame2);
  txttrhRaporTarihi_->setObjectName(QStringLiteral("txttrhRaporTarihi"));
  cmbBankaAdi_ = kutu(QStringLiteral("cmbBankaAdi"), 40, frame2);
  txtBankaHesapNo_ = kutu(QStringLiteral("txtBankaHesapNo"), 40, frame2);
  liste->addWidget(new QLabel(QStringLiteral(" Rapor Tarihi"), frame2), 0, 0);
  liste->addWidget(txttrhRaporTarihi_, 0, 1);
  liste->addWidget(new QLabel(QStringLiteral(" Banka Adı"), frame2), 1, 0);
  liste->addWidget(cmbBankaAdi_, 1, 1);
  liste->addWidget(new QLabel(QStringLiteral(" Hesap No"), frame2), 2, 0);
  liste->addWidget(txtBankaHesapNo_, 2, 1);
  liste->setColumnStretch(1, 1);
  sag->addWidget(frame2);

  QGroupBox* frame3 = cerceve(QStringLiteral("Frame3"), QStringLiteral("Maaş Şeçenekleri"), genel);
  auto* hesapDuzen = new QVBoxLayout(frame3);
  vspHesaplar_ = new GridView(frame3);
  vspHesaplar_->setObjectName(QStringLiteral("vspHesaplar"));
  // The row number is itself the pay kind, as ListeAl uses it. Sorting or filtering these rows
  // would therefore change what gets listed. Column 3 carries the month index of a difference
  // period.
  hesaplar_ = std::make_unique<Sheet>(0, 3);
  hesaplar_->setText(0, 1, QStringLiteral("Hesap Adı"));
  hesaplar_->setText(0, 2, QStringLiteral(" "));
  hesaplar_->setText(0, 3, QStringLiteral("Fark Ayı"));
  hesaplar_->setFormat(CellRange::column(1), CellFormat::staticText());
  hesaplar_->setFormat(CellRange::column(2), CellFormat::check());
  hesaplar_->setFormat(CellRange::column(3), CellFormat::staticText().aligned(Qt::AlignRight));
  vspHesaplar_->setSheet(hesaplar_.get());
  vspHesaplar_->setCheckToggle(2, GridView::CheckToggle::ZeroToOneElseZero);
  // Enters the size hint that yukle later sets as the minimum height of the grid.
  vspHesaplar_->setVisibleRowsHint(8);
  hesapDuzen->addWidget(vspHesaplar_);
  sag->addWidget(frame3, 1);

  QGroupBox* frame5 = cerceve(QStringLiteral("Frame5"), QStringLiteral("Sıralama"), genel);
  auto* siraDuzen = new QGridLayout(frame5);
  txtBaslangicSira_ = kutu(QStringLiteral("txtBaslangicSira"), 40, frame5);
  txtBitisSira_ = kutu(QStringLiteral("txtBitisSira"), 40, frame5);
  for (QLineEdit* k : {txtBaslangicSira_, txtBitisSira_}) {
    // The validator limits typing only, and an empty box is still possible while the user edits,
    // so aralikDegisti can receive an empty text.
    k->setValidator(new QIntValidator(0, 999999, k));
    k->setAlignment(Qt::AlignRight);
  }
  siraDuzen->addWidget(new QLabel(QStringLiteral(" Başlangıç Sıra"), frame5), 0, 0);
  siraDuzen->addWidget(txtBaslangicSira_, 0, 1);
  siraDuzen->addWidget(new QLabel(QStringLiteral(" Bitiş Sıra"), frame5), 1, 0);
  siraDuzen->addWidget(txtBitisSira_, 1, 1);
  QGroupBox* fraSiralama = cerceve(QStringLiteral("fraSiralama"), QStringLiteral("Sıralama Kriterleri"), frame5);
  auto* kriterDuzen = new QVBoxLayout(fraSiralama);
  // The position in this table is the sort order handed to the run: ListeAl converts index i to
  // Siralama(i + 1). Entries cannot be reordered without changing that enumeration as well.
  const char* const siraAdlari[5][2] = {{"optSiralamaPersonel", "Personel No"}, {"optSiralamaKartNo", "Kart No"},
                                        {"optSiralamaAdiSoyadi", "Adı Soyadı"}, {"optSiralamaSoyadiAdi", "Soyadı Adı"},
                                        {"optSiralamaGorevYeri", "Görev Yeri"}};
  for (int i = 0; i < 5; ++i) {
    siralama_[i] = secenek(QLatin1String(siraAdlari[i][0]), QString::fromUtf8(siraAdlari[i][1]), fraSiralama);
    kriterDuzen->addWidget(siralama_[i]);
  }
  // Radio buttons with the same parent exclude each other, so from here on one of the five is
  // checked and the search in ListeAl finds it.
  siralama_[0]->setChecked(true);
  kriterDuzen->addStretch(1);
  siraDuzen->addWidget(fraSiralama, 2, 0, 1, 2);
  siraDuzen->setRowStretch(3, 1);
  sol->addWidget(frame5);

  QGroupBox* frame4 = cerceve(QStringLiteral("Frame4"), QStringLiteral("Liste Detayı"), genel);
  auto* detayDuzen = new QVBoxLayout(frame4);
  chkToplam_ = new QCheckBox(QStringLiteral("Seçilen hesapların hepsini topla"), frame4);
  chkToplam_->setObjectName(QStringLiteral("chkToplam"));
  chkHesaplariAyir_ = new QCheckBox(QStringLiteral("Hesapları ayırarak sırala"), frame4);
  chkHesaplariAyir_->setObjectName(QStringLiteral("chkHesaplariAyir"));
  detayDuzen->addWidget(chkToplam_);
  detayDuzen->addWidget(chkHesaplariAyir_);
  // The three kinds side by side, so that the form fits a small screen.
  auto* gruplar = new QHBoxLayout;
  detayDuzen->addLayout(gruplar);
  // Creates one group and hands its two buttons back through the references. Each pair has a group
  // box of its own as parent, which makes the pairs exclusive independently of one another; with
  // frame4 as the common parent all six would exclude each other.
  auto grup = [&](const QString& ad, const QString& baslik, const QString& ayri, const QString& toplam, QRadioButton*& ayriSecenek,
                  QRadioButton*& toplamSecenek) {
    QGroupBox* g = cerceve(ad, baslik, frame4);
    auto* d = new QVBoxLayout(g);
    ayriSecenek = secenek(ayri, QStringLiteral("Ayrı ayrı satırlarda listele"), g);
    toplamSecenek = secenek(toplam, QStringLiteral("Toplayarak tek satırda listele"), g);
    d->addWidget(ayriSecenek);
    d->addWidget(toplamSecenek);
    gruplar->addWidget(g);
    return g;
  };
  fraTerfi_ = grup(QStringLiteral("fraTerfi"), QStringLiteral("Terfi"), QStringLiteral("optTerfiAyriAyri"),
                   QStringLiteral("optTerfiToplam"), optTerfiAyriAyri_, optTerfiToplam_);
  fraEkDers_ = grup(QStringLiteral("fraEkDers"), QStringLiteral("Ek Ders"), QStringLiteral("optEkDersAyriAyri"),
                    QStringLiteral("optEkDersToplam"), optEkDersAyriAyri_, optEkDersToplam_);
  fraFark_ = grup(QStringLiteral("fraFark"), QStringLiteral("Fark"), QStringLiteral("optFarkAyriAyri"),
                  QStringLiteral("optFarkToplam"), optFarkAyriAyri_, optFarkToplam_);
  detayDuzen->addStretch(1);
  sag->addWidget(frame4);
  genelDuzen->addLayout(sag, 2);
  sstKriter_->addTab(genel, QStringLiteral("Genel Kriterler"));

  // ---- tab 1: "Ekrandan Girilecek Bilgiler" ----
  auto* ekranSayfasi = new QWidget(sstKriter_);
  auto* ekranDuzen = new QVBoxLayout(ekranSayfasi);
  QGroupBox* fraEkran = cerceve(QStringLiteral("fraEkrandanGirilecekBilgiler"), QStringLiteral("Ekrandan Girilecek Bilgiler"),
                                ekranSayfasi);
  auto* fraEkranDuzen = new QVBoxLayout(fraEkran);
  vspEkran_ = new GridView(fraEkran);
  vspEkran_->setObjectName(QStringLiteral("vspEkrandanGirilecekBilgiler"));
  // Columns 3 and 4, hidden below, hold the number and the type of the input. ListeAl reads the
  // number back to know which input a typed value belongs to.
  ekran_ = std::make_unique<Sheet>(0, 4);
  ekran_->setText(0, 1, QStringLiteral("Saha Adı"));
  ekran_->setText(0, 2, QStringLiteral("Değeri"));
  ekran_->setText(0, 3, QStringLiteral("No"));
  ekran_->setText(0, 4, QStringLiteral("Tip"));
  ekran_->setFormat(CellRange::column(1), CellFormat::staticText());
  ekran_->setColHidden(3, true);
  ekran_->setColHidden(4, true);
  ekran_->setColWidth(2, 40);
  vspEkran_->setSheet(ekran_.get());
  fraEkranDuzen->addWidget(vspEkran_);
  ekranDuzen->addWidget(fraEkran);
  sstKriter_->addTab(ekranSayfasi, QStringLiteral("Ekrandan Girilecek Bilgiler"));

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(false, this);
  ilerleme_->hide();
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  auto* fraButtons = new QWidget(this);
  fraButtons->setObjectName(QStringLiteral("Fra_Buttons"));
  fraButtons->setLayout(dugmeler);
  dugmeler->setContentsMargins(0, 0, 0, 0);
  dugmeler->addStretch(1);
  cmdTamam_ = mvx::ui::namedButton(fraButtons, QStringLiteral("cmdTamam"), QStringLiteral("&Liste Al (F7)"));
  cmdVazgec_ = mvx::ui::namedButton(fraButtons, QStringLiteral("cmdVazgec"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addWidget(cmdTamam_);
  dugmeler->addWidget(cmdVazgec_);
  ana->addWidget(fraButtons);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), cmdTamam_);

  connect(cmdTamam_, &QPushButton::clicked, this, [this] { ListeAl(); });
  connect(cmdVazgec_, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdTemizle, &QPushButton::clicked, this, [this] { hepsiniIsaretle(false); });
  connect(cmdHepsiniSec, &QPushButton::clicked, this, [this] { hepsiniIsaretle(true); });
  connect(chkToplam_, &QCheckBox::toggled, this, [this] { toplamDegisti(); });
  // textChanged also fires when code sets the text, which is why yukle and kisileriYenidenOku
  // raise yukleniyor_ around their own changes.
  connect(txtBaslangicSira_, &QLineEdit::textChanged, this, [this] { aralikDegisti(); });
  connect(txtBitisSira_, &QLineEdit::textChanged, this, [this] { aralikDegisti(); });
  // Space toggles the row's tick (the grid does) and moves on to the next row.
  for (GridView* g : {sprPersonelSec_, vspHesaplar_})
    connect(g, &GridView::keyDown, this, [g](QKeyEvent* olay, bool*) {
      // The row is noted now, while it is still the one the key was pressed on.
      if (olay->key() != Qt::Key_Space) return;
      const int satir = g->activeRow();
      // Queued, so that the grid finishes handling Space on the current row first; moving at once
      // could put the tick on the next row. On the last row the active cell stays where it is.
      QMetaObject::invokeMethod(g, [g, satir] { if (satir < g->sheet().maxRows()) g->setActiveCell(satir + 1, 1); },
                                Qt::QueuedConnection);
    });
}

// Covers a form that is destroyed without a close event. After a normal close the list is already
// empty and nothing happens here.
frmKriter::~frmKriter() { calismaDbleriniSil(); }

// Fills the whole form and can be called again, since each list is emptied before it is filled. It
// resets the ticks, the range and the options to their defaults.
void frmKriter::yukle() {
  // Held until all controls are filled. Without it, setting the two range boxes would call
  // aralikDegisti halfway through and replace the ticks.
  yukleniyor_ = true;
  {
    mvx::ui::BusyCursor kum;
    // Saving comes before reading, because the criteria are read from the database and not from
    // the open design. The inner block ends the busy cursor before a message box can appear.
    if (bytAnaMenuden != 1 && dizayniKaydet) dizayniKaydet();
    bilgi_ = KriterBilgileriniOku(dizaynDurumu().RaporDb, dizaynDurumu().donem(), dizaynNo_);
  }
  setWindowTitle(bilgi_.baslik);
  sstKriter_->setCurrentIndex(0);
  txttrhRaporTarihi_->setDate(QDate::currentDate());

  hesaplar_->setMaxRows(0);
  // Row i + 1 stands for pay kind i + 1. Only the first one starts ticked.
  for (int i = 0; i < bilgi_.hesapAdlari.size(); ++i) {
    const int r = hesaplar_->appendRow();
    hesaplar_->setText(r, 1, bilgi_.hesapAdlari[i]);
    hesaplar_->setText(r, 2, i == 0 ? kIsaretli : QStringLiteral("0"));
    hesaplar_->setText(r, 3, i == 0 ? QStringLiteral("0") : QString());
  }
  // Difference periods follow directly after the named pay kinds, so with eight names the first
  // period is row 9. Their order must match the numbering used when the run reads the periods.
  for (const FarkDonemi& f : std::as_const(bilgi_.farklar)) {
    const int r = hesaplar_->appendRow();
    hesaplar_->setText(r, 1, QStringLiteral("Fark %1").arg(f.farkAy));
    hesaplar_->setText(r, 2, QStringLiteral("0"));
    // The same index by which Toplanabilir1Doldur picks the rows of a period out of TBLFARK.
    hesaplar_->setText(r, 3, QString::number(f.ayIndeksi()));
  }
  // Every pay kind of the month in view (at most eight rows before it scrolls).
  vspHesaplar_->setMinimumHeight(vspHesaplar_->sizeHint().height());
  kisiler_->setMaxRows(0);
  for (const KriterKisisi& k : std::as_const(bilgi_.kisiler)) {
    const int r = kisiler_->appendRow();
    kisiler_->setText(r, 1, k.adSoyad);
    kisiler_->setText(r, 2, kIsaretli);
    kisiler_->setText(r, 3, QString::number(k.no));
  }
  // The range 0 to the number of persons covers the whole list, in step with all persons being
  // ticked above.
  txtBaslangicSira_->setText(QStringLiteral("0"));
  txtBitisSira_->setText(QString::number(bilgi_.kisiler.size()));
  optTerfiToplam_->setChecked(true);
  optEkDersToplam_->setChecked(true);
  optFarkToplam_->setChecked(true);
  chkToplam_->setChecked(true);
  // Called directly because setChecked sends no signal when the box is already checked, as on a
  // second yukle.
  toplamDegisti();
  siralama_[0]->setChecked(true);
  cmbBankaAdi_->setText(bilgi_.bankaAdi);
  txtBankaHesapNo_->setText(bilgi_.hesapNo);

  ekran_->setMaxRows(0);
  for (const KriterEkranGirisi& g : std::as_const(bilgi_.ekranGirisleri)) {
    const int r = ekran_->appendRow();
    // Type 1 is a text cell of up to 100 characters; every other type gets a number cell.
    ekran_->setFormat(CellRange::cell(r, 2), g.tip == 1 ? CellFormat::edit(100) : CellFormat::number(2, 0, 0, true));
    ekran_->setText(r, 1, g.ad);
    ekran_->setText(r, 2, g.deger);
    ekran_->setText(r, 3, QString::number(g.no));
    ekran_->setText(r, 4, QString::number(g.tip));
  }
  // Lowered only now, after both range boxes have been set; from here on a change of the range
  // moves the ticks again.
  yukleniyor_ = false;
  // Without the payroll database nothing can be listed: the run stays disabled.
  if (!bilgi_.bordroHatasi.isEmpty()) {
    cmdTamam_->setEnabled(false);
    mvx::ui::MessageRequest m{bilgi_.bordroHatasi, QStringLiteral("Dosya bulunamadı"), mvx::ui::Icon::Critical};
    mvx::ui::showMessage(m, this);
  }
}

// The detail choices apply only when the pay kinds are not all summed. Disabling leaves their
// values as they are: ListeAl still passes them on, together with hepsiniTopla.
void frmKriter::toplamDegisti() {
  const bool ayri = !chkToplam_->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(fraTerfi_), static_cast<QWidget*>(fraEkDers_), static_cast<QWidget*>(fraFark_),
                     static_cast<QWidget*>(chkHesaplariAyir_)})
    w->setEnabled(ayri);
}

// A change of the range rewrites the tick of every row, so ticks set by hand are lost. The
// returned list counts from 0 and the rows from 1, so row 1 takes element 0.
void frmKriter::aralikDegisti() {
  if (yukleniyor_) return;
  const QStringList isaretler = AralikIsaretleri(kisiler_->maxRows(), txtBaslangicSira_->text(), txtBitisSira_->text());
  for (int r = 1; r <= kisiler_->maxRows(); ++r) kisiler_->setText(r, 2, isaretler[r - 1]);
}

// Reloads the persons after the run found that their numbers had moved. The number can no longer
// identify a person across the two readings, so ticks are carried over by identity number or,
// without one, by name. Pay kinds, typed values and options stay as the user left them.
void frmKriter::kisileriYenidenOku() {
  // The prefixes keep the two sorts of key apart, so that a name can never match an identity
  // number.
  const auto anahtar = [](const KriterKisisi& k) {
    const QString tc = k.tcKimlikNo.trimmed();
    return tc.isEmpty() ? QStringLiteral("ad:") + Cakisma::AdAnahtari(k.adSoyad) : QStringLiteral("tc:") + tc;
  };
  QHash<QString, QString> isaretler;
  QSet<QString> birdenFazla;
  // Collects the ticks while the grid and bilgi_ still describe the same reading. The test for a
  // repeated key has to come before the insert, or the first holder of a key would already count
  // as a repeat.
  for (const KriterKisisi& k : std::as_const(bilgi_.kisiler)) {
    const QString a = anahtar(k);
    if (isaretler.contains(a)) birdenFazla.insert(a);
    for (int r = 1; r <= kisiler_->maxRows(); ++r)
      if (kisiler_->text(r, 3).toInt() == k.no) isaretler.insert(a, kisiler_->text(r, 2));
  }
  const KriterBilgileri yeni = KriterBilgileriniOku(dizaynDurumu().RaporDb, dizaynDurumu().donem(), dizaynNo_);
  // List and kusak are replaced together, because ListeAl sends the two as belonging to one
  // reading. The rest of the fresh data is dropped.
  bilgi_.kisiler = yeni.kisiler;
  bilgi_.kusak = yeni.kusak;
  kisiler_->setMaxRows(0);
  for (const KriterKisisi& k : std::as_const(bilgi_.kisiler)) {
    const int r = kisiler_->appendRow();
    const QString a = anahtar(k);
    kisiler_->setText(r, 1, k.adSoyad);
    // Someone unticked under number 12 who is now number 13 stays unticked. A person new to the
    // list is ticked, and so is everyone whose key occurred more than once, because it is not
    // known which of them a tick belonged to.
    kisiler_->setText(r, 2, birdenFazla.contains(a) ? kIsaretli : isaretler.value(a, kIsaretli));
    kisiler_->setText(r, 3, QString::number(k.no));
  }
  // The earlier value is put back instead of false, so a reload inside a running load would not
  // end that load's protection.
  const bool yukleniyor = yukleniyor_;
  yukleniyor_ = true;  // the range box follows the list, the ticks stay
  txtBitisSira_->setText(QString::number(bilgi_.kisiler.size()));
  yukleniyor_ = yukleniyor;
}

// Changes the ticks only; the range boxes keep their numbers and no longer describe the ticks.
void frmKriter::hepsiniIsaretle(bool isaretli) {
  // An unticked row holds "0", so that a click on it ticks it.
  for (int r = 1; r <= kisiler_->maxRows(); ++r) kisiler_->setText(r, 2, isaretli ? kIsaretli : QStringLiteral("0"));
}

// Checks the input, builds the request, runs it and shows the preview. Returns true only when the
// preview was reached; a bad date, no pay kind, a failed save, a cancelled run or an error gives
// false, and the form stays open for another try.
bool frmKriter::ListeAl() {
  const std::optional<QDate> tarih = txttrhRaporTarihi_->date();
  if (!tarih) {
    mvx::ui::MessageRequest m{QStringLiteral("Rapor Tarihi geçersizdir. Kontrol edip tekrar deneyiniz!"),
                              QStringLiteral("Geçersiz Tarih"), mvx::ui::Icon::Warning};
    mvx::ui::showMessage(m, this);
    txttrhRaporTarihi_->setFocus();
    return false;
  }
  RaporIstegi istek;
  istek.donem = dizaynDurumu().donem();
  istek.dizaynNo = dizaynNo_;
  // The row number goes in as the pay kind. The leading "0" lets an empty month cell read as 0 and
  // does not change a number: "5" becomes "05", which is 5.
  for (int r = 1; r <= hesaplar_->maxRows(); ++r)
    if (hesaplar_->text(r, 2) == kIsaretli) istek.hesaplar << HesapSecimi{r, (QStringLiteral("0") + hesaplar_->text(r, 3)).toInt()};
  if (istek.hesaplar.isEmpty()) {
    mvx::ui::MessageRequest m{QStringLiteral("Hesap Seçimi Yapılmamış."), QStringLiteral("Uyarı")};
    mvx::ui::showMessage(m, this);
    return false;
  }
  // The ticked persons as the list showed them.
  istek.kusak = bilgi_.kusak;
  // The pointers lead into bilgi_.kisiler and are valid only while that list is unchanged.
  // kisileriYenidenOku replaces it, so this hash must not be used after the run.
  QHash<qint32, const KriterKisisi*> listelenen;
  for (const KriterKisisi& k : std::as_const(bilgi_.kisiler)) listelenen.insert(k.no, &k);
  for (int r = 1; r <= kisiler_->maxRows(); ++r)
    if (kisiler_->text(r, 2) == kIsaretli) {
      // Identity number and names go along with the person number, so that the run can notice when
      // a number has come to mean someone else. A number not found in the list goes in with empty
      // details.
      const qint32 no = kisiler_->text(r, 3).toInt();
      const KriterKisisi* k = listelenen.value(no);
      istek.kisiler << (k ? Cakisma::KisiYap(no, istek.donem.ay, k->tcKimlikNo, k->ad, k->soyad)
                          : Cakisma::KisiYap(no, istek.donem.ay, {}, {}, {}));
    }

  // The values typed become the defaults of the next run.
  QList<std::pair<qint32, QString>> girisler;
  for (int r = 1; r <= ekran_->maxRows(); ++r) girisler << std::pair(ekran_->text(r, 3).toInt(), ekran_->text(r, 2));
  try {
    // Defaults are the design's: kept only by a user who may change designs.
    if (dizaynDurumu().yazmaHakki) EkranGirisleriniKaydet(dizaynDurumu().RaporDb, girisler);
  } catch (const mvx::db::DbError& e) {
    // A failed save stops here, before a working database has been named or a thread started, so
    // there is nothing to clean up.
    mvx::ui::error(e.userMessage(), QStringLiteral("Dizayn"), this);
    return false;
  }
  // Does not depend on yazmaHakki, unlike the saving above: the new values are reported even when
  // they were not stored.
  if (bytAnaMenuden != 1 && ekranGirisiDegisti)
    for (const auto& [no, deger] : girisler) ekranGirisiDegisti(no, deger);

  // A reference into the request, so what is set here is what the worker reads. It is used once
  // more after the run for the report.
  RaporSecenekleri& s = istek.secenekler;
  s.raporTarihi = *tarih;
  s.hepsiniTopla = chkToplam_->isChecked();
  s.terfiToplam = optTerfiToplam_->isChecked();
  s.ekDersToplam = optEkDersToplam_->isChecked();
  s.farkToplam = optFarkToplam_->isChecked();
  s.hesaplariAyir = chkHesaplariAyir_->isChecked();
  for (int i = 0; i < 5; ++i)
    if (siralama_[i]->isChecked()) {
      // The second button, Kart No, has index 1 and gives the value 2.
      s.siralama = Siralama(i + 1);
      break;
    }
  s.bankaAdi = cmbBankaAdi_->text();
  s.hesapNo = txtBankaHesapNo_->text();

  const QString klasor = Kabuk::GeciciKlasor();
  istek.calismaDbYolu = CalismaDbYolu(klasor.isEmpty() ? QDir::tempPath() : klasor);
  // Noted before the run starts, so that closing the form removes the file however the run ends.
  // After a successful run it has to remain, because the preview reads from it.
  calismaDbleri_ << istek.calismaDbYolu;

  // The run on a thread of its own; the progress frame shows its stage and stops it.
  struct Durum {
    // Guards the two fields below, which the worker writes and this thread reads. The worker
    // reports through them because widgets may only be touched from the thread of the user
    // interface.
    QMutex kilit;
    QString asama;
    int yuzde = 0;
  } durum;
  // Null while no run can be stopped, so it is tested before use. It is atomic because the
  // worker's side sets it while this thread reads it.
  std::atomic<RaporCalismasi*> kesici{nullptr};
  // An exception must not leave the worker's function, so it is carried over here. It needs no
  // lock, since it is read only after the thread has finished.
  std::exception_ptr hata;
  const bool tamam = ilerleme_->calistir(cmdTamam_, [&] {
    QThread* is = QThread::create([&] {
      try {
        RaporCalistir(
            istek,
            [&](const QString& asama, int yuzde) {
              QMutexLocker k(&durum.kilit);
              durum.asama = asama;
              durum.yuzde = yuzde;
            },
            &kesici);
      } catch (...) {
        hata = std::current_exception();
      }
    });
    is->start();
    // wait returns false after 30 milliseconds if the thread is still running, so the stage is
    // refreshed and a cancel request noticed about thirty times a second.
    while (!is->wait(30)) {
      {
        QMutexLocker k(&durum.kilit);
        // The frame takes a fraction: 45 percent becomes 0.45. Dividing by 100.0 avoids integer
        // division, which would show 0 until the end.
        ilerleme_->kisi(durum.asama, durum.yuzde / 100.0);
      }
      // Kes only asks the run to stop. The loop goes on waiting until the thread has ended,
      // because the worker uses local variables of this function.
      if (ilerleme_->iptalIstendi())
        if (RaporCalismasi* r = kesici.load()) r->Kes();
    }
    delete is;
    return !hata;
  });
  if (!tamam) {
    try {
      // Thrown again here to sort it by type. A cancelled run needs no message; the clause for
      // std::exception comes last so that it catches only what the ones before it left.
      std::rethrow_exception(hata);
    } catch (const CalismaIptal&) {
    } catch (const Numaralama::NumaraKaydi& e) {
      // Persons of the list moved since it was read: nothing was made. The list is read anew,
      // each person keeping his tick.
      kisileriYenidenOku();
      // Shown after the reload, so the list behind the message already has the current numbers.
      mvx::ui::warning(Numaralama::RetMetni(e.kayanlar(), Numaralama::ListeRetSonucu(true)), QStringLiteral("Uyarı"), this);
    } catch (const CalismaHatasi& e) {
      mvx::ui::MessageRequest m{HataMesajiMetni(e.asama(), e.kod(), e.aciklama()), QString(), mvx::ui::Icon::Critical};
      mvx::ui::showMessage(m, this);
    } catch (const std::exception& e) {
      mvx::ui::MessageRequest m{HataMesajiMetni(QStringLiteral("RaporHazirla"), 0, QString::fromUtf8(e.what())), QString(),
                                mvx::ui::Icon::Critical};
      mvx::ui::showMessage(m, this);
    }
    // A failed or cancelled run leaves an incomplete file. Its path stays in calismaDbleri_, where
    // a second removal simply finds nothing.
    QFile::remove(istek.calismaDbYolu);
    return false;
  }

  // Opened only after the worker has finished writing. It is declared before the report, so it is
  // closed after the report is gone.
  const mvx::db::ScopedDatabase gecici = CalismaDbAc(istek.calismaDbYolu, QStringLiteral("GeciciDb"));
  ActiveReport5 rapor(gecici.db(), dizaynNo_);
  rapor.bytHesaplariAyir = s.hesaplariAyir;
  // The report and its database are local, so the preview must not return while it still needs
  // either of them.
  onizleyici(rapor, this);
  return true;
}

// Empties the list as well, which makes a second call from the destructor harmless.
void frmKriter::calismaDbleriniSil() {
  for (const QString& yol : std::as_const(calismaDbleri_)) QFile::remove(yol);
  calismaDbleri_.clear();
}

void frmKriter::closeEvent(QCloseEvent* event) {
  // When the progress frame holds the closing back, the files are left alone, so that a working
  // database still in use is not deleted.
  if (ilerleme_->kapanisiDurdur(event)) return;
  calismaDbleriniSil();
  QDialog::closeEvent(event);
}

}  // namespace Dizayn::Calisma
