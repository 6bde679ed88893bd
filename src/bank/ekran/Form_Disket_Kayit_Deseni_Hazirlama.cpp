/*
 * Lets the user compose the record layouts of one bank's file from a pick list of fields, with the
 * grids themselves holding the unsaved state. Picking a bank sets the code field, and deseniYukle
 * then reads that bank's layout from the database into the four record grids, the general fields
 * and the options. Buttons in the pick list append rows to the record named by hedef_, which
 * follows the current tab and the focused grid. Kaydet goes the other way: it collects the grids
 * into a DesenTaslagi, converts it and stores it. One picker panel serves two purposes, and kip_
 * tells secildi which one is running.
 */
#include "bank/ekran/Form_Disket_Kayit_Deseni_Hazirlama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "bank/BankaTanimKayit.h"
#include "bank/ekran/SecimPaneli.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/HataKutusu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
namespace ui = mvx::ui;
using namespace Banka;

namespace {

const QString kDesenBasligi = Module_Ortak::ProgramAdi();
const QColor kKilitliRenk(255, 255, 200);
constexpr double kSatirYuksekligi = 12.5;

// The record grids' columns.
enum Sutun : int { SKod = 1, SSira = 2, SBilgi = 3, SUzunluk = 4, SDolgu = 5, SYon = 6, SCikar = 7 };
// The pick list: group g (0..3 for P, K, G, S) takes columns 4g+1 (code, hidden), 4g+2 (caption),
// 4g+3 (proposed width, hidden) and 4g+4 ("*").
constexpr int kGenelGrubu = 2;
// For the general group, 2, this gives 9: code in column 9, caption in 10, width in 11 and button
// in 12.
int grupSutunu(int grup) { return 4 * grup + 1; }

const char* const kGridAdlari[kKayitSayisi] = {"Sp_Kurum", "Sp_Kurum2", "Sp_Personel", "Sp_Sonuc"};

}  // namespace

Form_Disket_Kayit_Deseni_Hazirlama::Form_Disket_Kayit_Deseni_Hazirlama(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BANKALARA DOSYA FORMATI HAZIRLAMA")));
  // Must come first: the lines below use panel_, sekmeler_ and bilgiler_, which are created there.
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), nullptr);
  // Escape works in two steps: while the picker is open it closes the picker alone, and otherwise
  // it closes the dialog.
  davranis_->setEscapeHandler([this] {
    if (panel_->acik())
      panel_->kapat();
    else
      close();
  });
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  // A change of tab raises currentChanged, which also makes the personnel record the target for
  // picked fields. The two option calls after it bring the enabled tabs in line with the check
  // boxes.
  sekmeler_->setCurrentIndex(PersonelKaydi);
  kurumSecenegi();
  sonucSecenegi();
  // The whole pick list in view: its fifteen rows and four groups.
  bilgiler_->setMinimumHeight(bilgiler_->sizeHint().height());
}

Form_Disket_Kayit_Deseni_Hazirlama::~Form_Disket_Kayit_Deseni_Hazirlama() = default;

// ---- building ------------------------------------------------------------------------------------

void Form_Disket_Kayit_Deseni_Hazirlama::olustur() {
  fraBanka_ = bankaCercevesi();
  fraSecenekler_ = secimCercevesi();
  fraFormat_ = formatCercevesi();

  fraButon_ = new QWidget(this);
  fraButon_->setObjectName(QStringLiteral("fraButon"));
  auto* alt = new QHBoxLayout(fraButon_);
  alt->setContentsMargins(0, 0, 0, 0);
  QPushButton* temizle = mvx::ui::namedButton(fraButon_, QStringLiteral("Cmd_KurumFormatiTemizle"), QStringLiteral("Formatı Temizle"));
  QPushButton* standart = mvx::ui::namedButton(fraButon_, QStringLiteral("CmdLoadStandarts"), QStringLiteral("&Standartları Yükle"));
  QPushButton* kayit = mvx::ui::namedButton(fraButon_, QStringLiteral("Cmd_Kayit"), QStringLiteral("K&ayıt (F2)"));
  QPushButton* cikis = mvx::ui::namedButton(fraButon_, QStringLiteral("Cmd_Cikis"), QStringLiteral("&Çıkış"));
  alt->addWidget(temizle);
  alt->addWidget(standart);
  alt->addStretch();
  alt->addWidget(kayit);
  alt->addWidget(cikis);
  connect(temizle, &QPushButton::clicked, this, &Form_Disket_Kayit_Deseni_Hazirlama::FormatiTemizle);
  connect(standart, &QPushButton::clicked, this, &Form_Disket_Kayit_Deseni_Hazirlama::StandartlariGoster);
  connect(kayit, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);

  auto* sol = new QVBoxLayout;
  sol->addWidget(fraBanka_);
  sol->addWidget(fraSecenekler_, 1);
  auto* orta = new QHBoxLayout;
  orta->addLayout(sol);
  orta->addWidget(fraFormat_, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(orta, 1);
  ana->addWidget(fraButon_);

  panel_ = new SecimPaneli(QStringLiteral("fraBankaSec"), QStringLiteral("Banka Seçimi"), QStringLiteral("vaBanka"),
                           QStringLiteral("Cmd_Exit"), {QStringLiteral("Sıra No"), QStringLiteral("Banka Adı")}, 2, this);
  panel_->secmeDugmesiEkle(QStringLiteral("cmdBankaSec"), QStringLiteral("Banka Seç"));
  // The four frames must exist by now, because their pointers are handed over here.
  panel_->setKapatilacaklar({fraBanka_, fraSecenekler_, fraFormat_, fraButon_});
  connect(panel_, &SecimPaneli::secildi, this, &Form_Disket_Kayit_Deseni_Hazirlama::secildi);
}

QGroupBox* Form_Disket_Kayit_Deseni_Hazirlama::bankaCercevesi() {
  auto* f = new QGroupBox(QStringLiteral("Banka Şeçimi"), this);
  f->setObjectName(QStringLiteral("fraBanka"));
  txtBankaKodu_ = new QLineEdit(f);
  txtBankaKodu_->setObjectName(QStringLiteral("txtBankaKodu"));
  // Read-only because bankaNo() takes the current bank from this text; secildi is what writes it,
  // after checking that the code is above zero.
  txtBankaKodu_->setReadOnly(true);
  txtBankaKodu_->setAlignment(Qt::AlignRight);
  ui::fitWidthToCharacters(txtBankaKodu_, 5);
  txtBankaKodu_->setFixedWidth(txtBankaKodu_->minimumWidth());
  txtBankaAdi_ = new QLineEdit(f);
  txtBankaAdi_->setObjectName(QStringLiteral("txtBankaAdi"));
  txtBankaAdi_->setReadOnly(true);
  txtBankaAdi_->setMinimumWidth(txtBankaAdi_->fontMetrics().horizontalAdvance(QLatin1Char('X')) * 20);
  auto* etiket = new QLabel(QStringLiteral(" Banka Adı"), f);
  etiket->setBuddy(txtBankaAdi_);
  QPushButton* sec = mvx::ui::namedButton(f, QStringLiteral("cmdBankaSecimi"), QStringLiteral("Banka Seç"));
  cmbKurus_ = new QComboBox(f);
  cmbKurus_->setObjectName(QStringLiteral("cmbKurus"));
  cmbKurus_->addItems(KurusIsaretiAdlari());
  chkKurum_ = new QCheckBox(QStringLiteral("Kurum İçin Ayrı Kayıt"), f);
  chkKurum_->setObjectName(QStringLiteral("Chk_Kurum_Ayri_Kayit"));
  chkSonuc_ = new QCheckBox(QStringLiteral("Sonuç İçin Ayrı Kayıt"), f);
  chkSonuc_->setObjectName(QStringLiteral("Chk_Sonuc_Ayri_Kayit"));

  auto* izgara = new QGridLayout(f);
  izgara->addWidget(etiket, 0, 0);
  izgara->addWidget(txtBankaKodu_, 0, 1);
  izgara->addWidget(txtBankaAdi_, 0, 2);
  izgara->addWidget(sec, 0, 3);
  izgara->addWidget(cmbKurus_, 1, 1, 1, 2);
  izgara->addWidget(chkKurum_, 2, 1, 1, 2, Qt::AlignLeft);
  izgara->addWidget(chkSonuc_, 3, 1, 1, 2, Qt::AlignLeft);
  izgara->setColumnStretch(2, 1);

  connect(sec, &QPushButton::clicked, this, &Form_Disket_Kayit_Deseni_Hazirlama::BankaSecimiGoster);
  // Connected to clicked, which a setChecked call does not emit. That is why deseniYukle calls
  // kurumSecenegi and sonucSecenegi itself after setting the boxes.
  connect(chkKurum_, &QCheckBox::clicked, this, &Form_Disket_Kayit_Deseni_Hazirlama::kurumSecenegi);
  connect(chkSonuc_, &QCheckBox::clicked, this, &Form_Disket_Kayit_Deseni_Hazirlama::sonucSecenegi);
  return f;
}

QGroupBox* Form_Disket_Kayit_Deseni_Hazirlama::secimCercevesi() {
  auto* f = new QGroupBox(QStringLiteral("Bilgi Seçimi"), this);
  f->setObjectName(QStringLiteral("fraSecenekler"));
  bilgiler_ = new GridView(f);
  bilgiler_->setObjectName(QStringLiteral("Sp_Bilgiler"));
  Sheet& s = bilgiler_->sheet();
  Sheet::UpdateBatch toplu(s);
  s.setMaxCols(16);
  s.setMaxRows(kAlanSayisi);
  s.setLockedColors(kKilitliRenk);
  // The sheet starts fully locked; the loop and the lines after it open the cells that may be
  // used.
  s.setLocked(CellRange::all(), true);
  const QString gruplar[4] = {QStringLiteral("Personel"), QStringLiteral("Kurum"), QStringLiteral("Genel"),
                              QStringLiteral("Sonuç")};
  for (int g = 0; g < 4; ++g) {
    const int c = grupSutunu(g);
    const QChar tur = QLatin1Char(kAlanTurleri[g]);
    s.setTexts(0, c, {QStringLiteral("Kod"), gruplar[g], QStringLiteral("Uzunluk"), QStringLiteral("*")});
    s.setColHidden(c, true);
    s.setColHidden(c + 2, true);
    s.setColWidth(c + 1, 17);
    s.setColWidth(c + 3, 2);
    s.setFormat(CellRange::column(c + 3), CellFormat::staticText());
    for (int n = 1; n <= kAlanSayisi; ++n) {
      // The row number is the field number: row 3 of a group with type P gets the code P3.
      // AlanEkle relies on this when it passes the clicked row on as the field number.
      s.setText(n, c, tur + QString::number(n));
      // General fields have no catalogue entry here; genelAlanlariYaz fills their captions and
      // widths from the bank's layout.
      if (g == kGenelGrubu) continue;
      const KatalogAlani a = KatalogAlaniBul(tur, n);
      s.setText(n, c + 1, a.baslik);
      s.setText(n, c + 2, QString::number(a.genislik));
      // A number without a caption in the catalogue gets no button and stays locked, so it cannot
      // be picked.
      if (!a.baslik.isEmpty()) {
        s.setFormat(CellRange::cell(n, c + 3), CellFormat::button(QStringLiteral("*")));
        s.setLocked(CellRange::cell(n, c + 3), false);
      }
    }
  }
  // The general fields' captions are typed here; each of their rows can be picked.
  const int genel = grupSutunu(kGenelGrubu);
  s.setFormat(CellRange::column(genel + 1), CellFormat::edit(15));
  s.setLocked(CellRange::block(1, genel + 1, kAlanSayisi, genel + 1), false);
  s.setFormat(CellRange::column(genel + 3), CellFormat::button(QStringLiteral("*")));
  s.setLocked(CellRange::block(1, genel + 3, kAlanSayisi, genel + 3), false);
  bilgiler_->setVisibleRowsHint(kAlanSayisi);
  bilgiler_->setAllColumnsInView(true);
  connect(bilgiler_, &GridView::buttonClicked, this, [this](int sutun, int satir) { AlanEkle(sutun, satir); });

  auto* kutu = new QVBoxLayout(f);
  kutu->addWidget(bilgiler_);
  return f;
}

QGroupBox* Form_Disket_Kayit_Deseni_Hazirlama::formatCercevesi() {
  auto* f = new QGroupBox(QStringLiteral("Dosya Formatı"), this);
  f->setObjectName(QStringLiteral("fraFormat"));
  sekmeler_ = new QTabWidget(f);
  sekmeler_->setObjectName(QStringLiteral("SSTab_Kayitlar"));
  // Tabs are added in record order, so a tab index equals the record number. The currentChanged
  // handler and the setTabEnabled calls use one for the other.
  for (int k = 0; k < kKayitSayisi; ++k) {
    auto* sayfa = new QWidget(sekmeler_);
    auto* kutu = new QVBoxLayout(sayfa);
    kayitlar_[size_t(k)] = kayitGridiYap(k, sayfa);
    kutu->addWidget(kayitlar_[size_t(k)]);
    sekmeler_->addTab(sayfa, KayitAdi(k));
  }
  connect(sekmeler_, &QTabWidget::currentChanged, this, [this](int i) {
    // Qt reports -1 when there is no current tab, and hedef_ must stay a valid index into
    // kayitlar_.
    if (i >= 0 && i < kKayitSayisi) hedef_ = i;
  });
  auto* kutu = new QVBoxLayout(f);
  kutu->addWidget(sekmeler_);
  return f;
}

// Builds the grid of one record and wires its signals. The handlers capture the record number and
// look the grid up in kayitlar_, so they need that entry to be filled before a signal arrives;
// formatCercevesi does this right after the call.
GridView* Form_Disket_Kayit_Deseni_Hazirlama::kayitGridiYap(int kayit, QWidget* sahip) {
  auto* g = new GridView(sahip);
  g->setObjectName(QString::fromLatin1(kGridAdlari[kayit]));
  Sheet& s = g->sheet();
  s.setMaxCols(7);
  s.setTexts(0, 1,
             {QStringLiteral("Hesap Kodu"), QStringLiteral("Sıra No"), QStringLiteral("Bilgi"), QStringLiteral("Uzunluk"),
              QStringLiteral("Boşluk Karakteri"), QStringLiteral("Bilgi Yönü"), QStringLiteral("Çıkarma")});
  s.setColHidden(SKod, true);
  s.setLockedColors(kKilitliRenk);
  s.setFormat(CellRange::column(SSira), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  // Sequence numbers are locked against ordinary typing. A double click opens a single cell
  // through siraAc, and siraKapat locks the column again.
  s.setLocked(CellRange::column(SSira), true);
  s.setLocked(CellRange::column(SBilgi), true);
  s.setFormat(CellRange::column(SUzunluk), CellFormat::integer(0, kayit == PersonelKaydi ? 999 : 99));
  s.setFormat(CellRange::column(SDolgu), CellFormat::edit(1).aligned(Qt::AlignHCenter | Qt::AlignVCenter));
  s.setFormat(CellRange::column(SYon), CellFormat::check(QStringLiteral("Sola")));
  s.setFormat(CellRange::column(SCikar), CellFormat::button(QStringLiteral("Çıkar")));
  s.setColWidth(SSira, 6);
  s.setColWidth(SBilgi, 17);
  s.setColWidth(SUzunluk, 7);
  g->setVisibleRowsHint(15);
  g->setAllColumnsInView(true);

  connect(g, &GridView::gotFocus, this, [this, kayit] { hedef_ = kayit; });
  connect(g, &GridView::buttonClicked, this, [this, kayit](int sutun, int satir) {
    if (sutun == SCikar && satir >= 1) {
      GridView& gr = *kayitlar_[size_t(kayit)];
      // The rows below move up but keep their sequence numbers, as nothing is renumbered here.
      gr.sheet().deleteRows(satir);
      // The row check avoids setting an active cell in a grid that has just lost its last row. The
      // personnel grid is left out, so its cursor is not sent back to the top.
      if (kayit != PersonelKaydi && gr.sheet().maxRows() >= 1) gr.setActiveCell(1, 1);
    }
  });
  connect(g, &GridView::cellChanged, this, [this, kayit](int sutun, int satir) {
    if (sutun == SYon) yonYaz(kayit, satir);
  });
  connect(g, &GridView::cellClicked, this, [this, kayit](int sutun, int satir) {
    Sheet& sh = kayitlar_[size_t(kayit)]->sheet();
    // A click numbers a row whose sequence cell is blank. The counter advances only when a number
    // is handed out, and rows that already have one are left alone.
    if (sutun == SSira && satir >= 1 && sh.text(satir, SSira).trimmed().isEmpty())
      sh.setText(satir, SSira, QString::number(siraSayaci_++));
  });
  connect(g, &GridView::cellDoubleClicked, this, [this, kayit](int sutun, int satir) {
    if (sutun == SSira && satir >= 1) siraAc(kayit, satir);
  });
  connect(g, &GridView::editModeChanged, this, [this, kayit](int sutun, int satir, bool giriyor, bool) {
    // Compares with the cell recorded by siraAc, so the end of an edit elsewhere is ignored.
    // siraKapat removes and rebuilds all rows, so it is queued to the event loop instead of
    // running inside the grid's own signal.
    if (!giriyor && sutun == SSira && kayit == acikSiraKaydi_ && satir == acikSiraSatiri_)
      QTimer::singleShot(0, this, [this, kayit] { siraKapat(kayit); });
  });
  return g;
}

void Form_Disket_Kayit_Deseni_Hazirlama::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  // The focus is set from the event loop, once the show event has been handled.
  QTimer::singleShot(0, this, [this] {
    if (QWidget* b = findChild<QWidget*>(QStringLiteral("cmdBankaSecimi"))) b->setFocus();
  });
}

// ---- the record grids ----------------------------------------------------------------------------

QList<DesenSatiri> Form_Disket_Kayit_Deseni_Hazirlama::satirlar(int kayit) const {
  const Sheet& s = kayitlar_[size_t(kayit)]->sheet();
  QList<DesenSatiri> l;
  // Rows are taken in grid order, blank ones included, so list index i is always grid row i + 1.
  // siraKapat depends on this.
  for (int r = 1; r <= s.maxRows(); ++r)
    l.append({s.text(r, SKod), s.text(r, SSira), s.text(r, SBilgi), s.text(r, SUzunluk), s.text(r, SDolgu),
              s.isTicked(r, SYon)});
  return l;
}

// Appends one row at the end of a record's grid. The five texts fill columns 1 to 5, from SKod to
// SDolgu; the direction is a tick, and yonYaz is called so that its label agrees with it.
void Form_Disket_Kayit_Deseni_Hazirlama::satirEkle(int kayit, const DesenSatiri& d) {
  Sheet& s = kayitlar_[size_t(kayit)]->sheet();
  const int r = s.appendRow();
  s.setTexts(r, SKod, {d.kod, d.sira, d.baslik, d.genislik, d.dolgu});
  s.setTicked(r, SYon, d.sagaYasli);
  s.setRowHeight(r, kSatirYuksekligi);
  yonYaz(kayit, r);
}

// Replaces the content of a record's grid. The old rows are dropped first, so an empty list simply
// clears the grid, which is how deseniYukle and FormatiTemizle use it.
void Form_Disket_Kayit_Deseni_Hazirlama::satirlariYaz(int kayit, const QList<DesenSatiri>& satirlar) {
  Sheet& s = kayitlar_[size_t(kayit)]->sheet();
  Sheet::UpdateBatch toplu(s);
  s.setMaxRows(0);
  for (const DesenSatiri& d : satirlar) satirEkle(kayit, d);
}

// The direction cell reads "Sağa" when ticked, "Sola" when not.
void Form_Disket_Kayit_Deseni_Hazirlama::yonYaz(int kayit, int satir) {
  Sheet& s = kayitlar_[size_t(kayit)]->sheet();
  s.setFormat(CellRange::cell(satir, SYon),
              CellFormat::check(s.isTicked(satir, SYon) ? QStringLiteral("Sağa") : QStringLiteral("Sola")));
}

void Form_Disket_Kayit_Deseni_Hazirlama::AlanEkle(int sutun, int satir) {
  // Buttons stand in columns 4, 8, 12 and 16. Column 12 passes the check and gives group 12 / 4 -
  // 1 = 2, the general fields; column 11 is refused.
  if (sutun % 4 != 0 || sutun < 4 || sutun > 16 || satir < 1 || satir > kAlanSayisi) return;
  const int grup = sutun / 4 - 1;
  const QChar tur = QLatin1Char(kAlanTurleri[grup]);
  // General captions are read from the pick list at this moment, so text typed there counts
  // without a save. The last argument is the row number to come: with five rows in the target grid
  // it is 6. An empty result adds nothing.
  const std::optional<DesenSatiri> d =
      AlanSatiri(tur, satir, genelAlanlar(), kayitlar_[size_t(hedef_)]->sheet().maxRows() + 1);
  if (d) satirEkle(hedef_, *d);
}

void Form_Disket_Kayit_Deseni_Hazirlama::siraAc(int kayit, int satir) {
  GridView& g = *kayitlar_[size_t(kayit)];
  const QString sira = g.sheet().text(satir, SSira).trimmed();
  if (sira.isEmpty()) return;
  // The record, row and old number are stored before edit mode starts, since the editModeChanged
  // handler and siraKapat look at them when the edit ends.
  acikSiraKaydi_ = kayit;
  acikSiraSatiri_ = satir;
  eskiSira_ = sira;
  // Unlocks this one cell, and does so before edit mode is requested for it.
  g.sheet().setLocked(CellRange::cell(satir, SSira), false);
  g.setActiveCell(satir, SSira);
  g.setEditMode(true);
}

void Form_Disket_Kayit_Deseni_Hazirlama::siraKapat(int kayit) {
  if (kayit != acikSiraKaydi_) return;
  // Cleared at once so that a second queued call for the same edit returns at the check above.
  acikSiraKaydi_ = -1;
  GridView& g = *kayitlar_[size_t(kayit)];
  QList<DesenSatiri> l = satirlar(kayit);
  // Grid rows count from 1 and the list from 0, so row 3 is entry 2. The check that follows covers
  // a row that has gone since the edit was opened.
  const int satir = acikSiraSatiri_ - 1;
  if (satir < 0 || satir >= l.size()) return;
  SiraDegistir(l, satir, eskiSira_, l.at(satir).sira);
  // The cursor is read before satirlariYaz empties the grid, and put back below if that row still
  // exists.
  const int r = g.activeRow(), c = g.activeCol();
  satirlariYaz(kayit, l);
  g.sheet().setLocked(CellRange::column(SSira), true);
  if (r >= 1 && r <= g.sheet().maxRows()) g.setActiveCell(r, c);
}

// ---- the general fields --------------------------------------------------------------------------

void Form_Disket_Kayit_Deseni_Hazirlama::genelAlanlariYaz(const QMap<int, GenelAlan>& genel) {
  Sheet& s = bilgiler_->sheet();
  const int c = grupSutunu(kGenelGrubu);
  for (int n = 1; n <= kAlanSayisi; ++n) {
    // QMap::value gives a default entry for a missing number, so rows without a general field are
    // blanked and an empty map clears the whole group.
    const GenelAlan a = genel.value(n);
    s.setText(n, c + 1, a.baslik);
    s.setText(n, c + 2, a.genislik > 0 ? QString::number(a.genislik) : QString());
  }
}

QMap<int, GenelAlan> Form_Disket_Kayit_Deseni_Hazirlama::genelAlanlar() const {
  const Sheet& s = bilgiler_->sheet();
  const int c = grupSutunu(kGenelGrubu);
  QMap<int, GenelAlan> m;
  for (int n = 1; n <= kAlanSayisi; ++n) {
    const QString baslik = s.text(n, c + 1).trimmed();
    // A row without a caption is not a general field and is left out. The width comes from the
    // hidden column; blank or non-numeric text becomes 0, which genelAlanlariYaz would show as
    // blank.
    if (!baslik.isEmpty()) m.insert(n, {baslik, s.text(n, c + 2).trimmed().toInt()});
  }
  return m;
}

// ---- options -------------------------------------------------------------------------------------

void Form_Disket_Kayit_Deseni_Hazirlama::kurumSecenegi() {
  // One box governs both institution records. Unticking it disables their tabs but keeps their
  // rows, which Kaydet still collects together with the box's state.
  const bool acik = chkKurum_->isChecked();
  sekmeler_->setTabEnabled(KurumKaydi1, acik);
  sekmeler_->setTabEnabled(KurumKaydi2, acik);
  if (!acik) sekmeler_->setCurrentIndex(PersonelKaydi);
}

void Form_Disket_Kayit_Deseni_Hazirlama::sonucSecenegi() {
  const bool acik = chkSonuc_->isChecked();
  sekmeler_->setTabEnabled(SonucKaydi, acik);
  if (!acik) sekmeler_->setCurrentIndex(PersonelKaydi);
}

int Form_Disket_Kayit_Deseni_Hazirlama::bankaNo() const { return SubeNoOku(txtBankaKodu_->text()); }

bool Form_Disket_Kayit_Deseni_Hazirlama::yazmaHakki() {
  if (haklar_.yazma) return true;
  ui::warning(ui::kWriteRefusalText, kDesenBasligi, this);
  return false;
}

// ---- the bank picker -----------------------------------------------------------------------------

void Form_Disket_Kayit_Deseni_Hazirlama::BankaSecimiGoster() {
  try {
    QList<QStringList> l;
    for (const BankaKaydi& b : BankalariOku(durum().SabitDb)) l.append({QString::number(b.kodu), b.adi});
    panel_->doldur(l, 10);
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:cmdBankaSecimi_Click"), true);
    return;
  }
  // Set only after the list has been read, so a failed read changes neither the mode nor the
  // panel.
  kip_ = Kip::Duzenle;
  panel_->goster(findChild<QWidget*>(QStringLiteral("cmdBankaSecimi")));
}

void Form_Disket_Kayit_Deseni_Hazirlama::StandartlariGoster() {
  if (!yazmaHakki()) return;
  if (bankaNo() <= 0) {
    ui::warning(kBankaSeciniz, kDesenBasligi, this);
    return;
  }
  try {
    QList<QStringList> l;
    {
      // The inner block ends the busy cursor before a message or the panel is shown.
      ui::BusyCursor bekle;
      for (const BankaKaydi& b : StandartDesenliBankalar()) l.append({QString::number(b.kodu), b.adi});
    }
    // Nothing to offer is said once, before any bank is picked or anything is asked.
    if (l.isEmpty()) {
      ui::info(kStandartDesenYok, kDesenBasligi, this);
      return;
    }
    panel_->doldur(l, 10);
  } catch (const IsHatasi& e) {
    // An IsHatasi carries a text meant for the user and is shown as a warning; other exceptions go
    // to GenelHata with the place they came from.
    ui::warning(e.mesaj(), kDesenBasligi, this);
    return;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:CmdLoadStandarts"), true);
    return;
  }
  kip_ = Kip::Standart;
  panel_->goster(findChild<QWidget*>(QStringLiteral("CmdLoadStandarts")));
}

void Form_Disket_Kayit_Deseni_Hazirlama::secildi(const QStringList& satir) {
  // In Duzenle mode this code becomes the current bank. In Standart mode it names the source of
  // the layout, while the current bank, still in the text fields, is the target.
  const int kodu = SubeNoOku(satir.value(0));
  if (kodu <= 0) return;
  if (kip_ == Kip::Duzenle) {
    txtBankaKodu_->setText(QString::number(kodu));
    txtBankaAdi_->setText(satir.value(1).trimmed());
  } else {
    // The question names the target bank, not the one just picked in the panel.
    const QString soru = INFRA::IlgiEkiEkle(txtBankaAdi_->text().trimmed()) +
                         QStringLiteral(" Standart Disket Kayıt Deseni Yüklenecektir. Devam etmek İstediğinizden Emin misiniz?");
    if (ui::askYesNo(soru, {}, ui::Answer::Yes, this)) {
      try {
        ui::BusyCursor bekle;
        StandartDeseniYukle(durum().SabitDb, kodu, bankaNo());
      } catch (const IsHatasi& e) {
        ui::warning(e.mesaj(), kDesenBasligi, this);
      } catch (const std::exception& e) {
        Module_Ortak::GenelHata(e, QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:CmdLoadStandarts"), true);
      }
    }
  }
  // Reads the layout from the database again in both modes, so the grids show what is stored for
  // the current bank.
  deseniYukle();
  if (QWidget* b = findChild<QWidget*>(QStringLiteral("cmdBankaSecimi"))) b->setFocus();
}

// ---- loading, clearing, saving -------------------------------------------------------------------

void Form_Disket_Kayit_Deseni_Hazirlama::deseniYukle() {
  // The grids and general fields are emptied before reading, so a failed read or a bank without a
  // layout does not leave the previous bank's rows on the screen.
  for (int k = 0; k < kKayitSayisi; ++k) satirlariYaz(k, {});
  genelAlanlariYaz({});
  cmbKurus_->setCurrentIndex(KurusNokta);
  std::optional<DisketDeseni> d;
  try {
    d = DisketDeseniOku(durum().SabitDb, bankaNo());
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:Format_Oku"), true);
    return;
  }
  if (!d) return;
  const DesenTaslagi t = TaslakOku(*d);
  cmbKurus_->setCurrentIndex(t.kurusIsareti);
  chkKurum_->setChecked(t.kurumKaydi);
  chkSonuc_->setChecked(t.sonucKaydi);
  // Called by hand because setChecked does not emit clicked; without these calls the tabs would
  // stay as they were for the previous bank.
  kurumSecenegi();
  sonucSecenegi();
  genelAlanlariYaz(t.genel);
  for (int k = 0; k < kKayitSayisi; ++k) satirlariYaz(k, t.kayitlar[size_t(k)]);
}

// Clears the four record grids only. The general fields and options stay, and the stored layout is
// untouched until Kaydet runs.
void Form_Disket_Kayit_Deseni_Hazirlama::FormatiTemizle() {
  for (int k = 0; k < kKayitSayisi; ++k) satirlariYaz(k, {});
}

bool Form_Disket_Kayit_Deseni_Hazirlama::Kaydet() {
  if (!yazmaHakki()) return false;
  // Open editors are closed before the cells are read below, so no cell is collected in the middle
  // of an edit.
  for (GridView* g : kayitlar_) g->setEditMode(false);
  bilgiler_->setEditMode(false);
  DesenTaslagi t;
  t.bankaNo = bankaNo();
  t.kurumKaydi = chkKurum_->isChecked();
  t.sonucKaydi = chkSonuc_->isChecked();
  t.kurusIsareti = cmbKurus_->currentIndex();
  t.genel = genelAlanlar();
  for (int k = 0; k < kKayitSayisi; ++k) t.kayitlar[size_t(k)] = satirlar(k);
  try {
    // The conversion works on the collected values without the database, so if it throws,
    // DeseniKaydet is not reached and nothing is stored.
    const DisketDeseni d = DeseniOlustur(t);
    ui::BusyCursor bekle;
    DeseniKaydet(durum().SabitDb, d);
  } catch (const IsHatasi& e) {
    ui::warning(e.mesaj(), kDesenBasligi, this);
    return false;
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Disket_Kayit_Deseni_Hazirlama:Cmd_Kayit_Click"), true);
    return false;
  }
  const QString banka = txtBankaAdi_->text().trimmed();
  // Without a bank name the message falls back to the number, for example "12 kodlu banka" for
  // bank 12.
  ui::info(QStringLiteral("Banka dosyası kayıt deseni kaydedildi: %1.")
               .arg(banka.isEmpty() ? QStringLiteral("%1 kodlu banka").arg(t.bankaNo) : banka),
           QStringLiteral("Bilgi"), this);
  return true;
}
