/*
 * Loads the month's people into kisiler_, mirrors them in the selection grid and passes the whole
 * list, secili flags included, to Odeme::TazminatHesapla. Grid row r stands for kisiler_[r - 1],
 * so the grid and the list have to be filled together. The result rows go to sonuclar_, which
 * feeds the list grid and the cash voucher, while the payroll report is built from the list grid.
 * The constants are read once in the constructor and reused by each calculation; the stamp rate
 * and the date are taken from their boxes at every run.
 */
#include "payments/ekran/Frm_4CTazminatHesaplama.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "lists/ArTazminatBordrosuA4.h"
#include "payments/NakitFisiSatirlari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "vouchers/YanOdemeFisleri.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {
// Prefix of the routine name given to Komut::Calistir; the action's own name is appended, as in
// "Frm_4CTazminatHesaplama:Form_Load".
const QString kTazminatRutini = QStringLiteral("Frm_4CTazminatHesaplama:");
}

// olustur has to run before the lines that use txtTarih_, Text1_ or lblKatsayiNotu_, since these
// pointers are null until then. The constants must be read before the note label is set, because
// the note is part of them.
Frm_4CTazminatHesaplama::Frm_4CTazminatHesaplama(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("4/C Tazminat Hesaplama"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  Kabuk::AyaBagli(this);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  // Escape goes through close(), so closeEvent gets its chance to save the rate and the voucher
  // lines.
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->centerOverMainWindow();
  const Donem& d = durum().donem;
  txtTarih_->setDate(QDate::currentDate());
  // The stamp rate starts from the month's own figure (the one typed last is kept in TazmOran.ini).
  yuklenenOran_ = Odeme::TazminatOraniOku(d.ProgramYolu);
  OdemeCerceveleri::DamgaKutusunuDoldur(Text1_, d);
  // If the read throws, sabitler_ keeps its default values; its note is then empty and the label
  // below stays hidden.
  Komut::Calistir(kTazminatRutini + QStringLiteral("Form_Load"), [&] { sabitler_ = Odeme::TazminatSabitOku(d); },
                  Komut::HataDavranisi::Uyari, this);
  // The confirmed carried coefficients the month's severance is paid at, named on the screen.
  lblKatsayiNotu_->setText(sabitler_.onayNotu);
  lblKatsayiNotu_->setVisible(!sabitler_.onayNotu.isEmpty());
  tazminat_personelYukle();
  Odeme::TazminatListesiniDoldur({}, valiste_);
}

Frm_4CTazminatHesaplama::~Frm_4CTazminatHesaplama() = default;

// Builds the window once, from top to bottom. Only the widgets that other methods need are kept in
// members; the rest belong to their Qt parents.
void Frm_4CTazminatHesaplama::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  auto* kutular = new QGroupBox(this);
  kutular->setObjectName(QStringLiteral("fraAyarlar"));
  auto* g = new QGridLayout(kutular);
  txtTarih_ = new ui::MaskedDateEdit(kutular);
  txtTarih_->setObjectName(QStringLiteral("txtTarih"));
  Text1_ = new ui::NumberEdit(kutular);
  Text1_->setObjectName(QStringLiteral("Text1"));
  // The rate is per thousand, so the upper limit of 1000 means the whole amount: a rate of 7.5
  // takes 7.50 out of 1000.00.
  Text1_->setDecimals(4);
  Text1_->setRange(0, 1000);
  g->addWidget(new QLabel(QStringLiteral(" İşlem Tarihi"), kutular), 0, 0);
  g->addWidget(txtTarih_, 0, 1);
  g->addWidget(new QLabel(QStringLiteral(" Damga Vergisi Oranı (Binde)"), kutular), 1, 0);
  g->addWidget(Text1_, 1, 1);
  ust->addWidget(kutular);

  auto* hesap = new QGroupBox(QStringLiteral("Hizmet Günü Hesaplama"), this);
  hesap->setObjectName(QStringLiteral("fraHizmetGunu"));
  auto* h = new QGridLayout(hesap);
  DTPicker3_ = new ui::DatePicker(hesap);
  DTPicker3_->setObjectName(QStringLiteral("DTPicker3"));
  DTPicker4_ = new ui::DatePicker(hesap);
  DTPicker4_->setObjectName(QStringLiteral("DTPicker4"));
  Label4_ = new QLabel(hesap);
  Label4_->setObjectName(QStringLiteral("Label4"));
  // The minimum width is measured on a long sample text plus 8 pixels, so it does not depend on
  // the result being shown.
  Label4_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("55 yıl, 11 ay, 29 gün.")) + 8);
  h->addWidget(new QLabel(QStringLiteral("Başlangıç"), hesap), 0, 0);
  h->addWidget(DTPicker3_, 0, 1);
  h->addWidget(new QLabel(QStringLiteral("Bitiş"), hesap), 1, 0);
  h->addWidget(DTPicker4_, 1, 1);
  h->addWidget(Label4_, 2, 0, 1, 2);
  // Both pickers and Label4_ exist by now, which matters because hesapGun reads both dates
  // whichever of them changed.
  connect(DTPicker3_, &QDateEdit::dateChanged, this, [this] { hesapGun(); });
  connect(DTPicker4_, &QDateEdit::dateChanged, this, [this] { hesapGun(); });
  ust->addWidget(hesap);
  ust->addStretch(1);
  ana->addLayout(ust);
  lblKatsayiNotu_ = new QLabel(this);
  lblKatsayiNotu_->setObjectName(QStringLiteral("lblKatsayiNotu"));
  lblKatsayiNotu_->setWordWrap(true);
  lblKatsayiNotu_->setStyleSheet(QStringLiteral("color: rgb(139, 0, 0);"));
  lblKatsayiNotu_->hide();
  ana->addWidget(lblKatsayiNotu_);

  auto* secim = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  secim->setObjectName(QStringLiteral("fraPersonel"));
  auto* sl = new QHBoxLayout(secim);
  Command1_ = ui::namedButton(secim, QStringLiteral("Command1"), QString());
  Command1_->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
  Command1_->setToolTip(QStringLiteral("Tümünü Seç / Hiçbirini Seçme"));
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  sl->addWidget(Command1_, 0, Qt::AlignTop);
  auto* gp = new mvx::grid::GridView(secim);
  gp->setObjectName(QStringLiteral("vspPersonel"));
  gp->setSheet(&vspPersonel_);
  // Column 5 holds the tick. The same number is used in the handler below, in
  // tazminat_personelYukle and in Command1_Click, so all of them have to change together.
  gp->setCheckToggle(5, mvx::grid::GridView::CheckToggle::ZeroToOneElseZero);
  sl->addWidget(gp, 1);
  ana->addWidget(secim, 1);
  // Copies a tick made in the grid into the list that the calculation reads. The signal gives
  // column then row, while the sheet takes row then column. Row 0 is the heading, so r = 3 sets
  // kisiler_[2].
  connect(gp, &mvx::grid::GridView::cellChanged, this, [this](int c, int r) {
    if (c == 5 && r >= 1 && r <= kisiler_.size()) kisiler_[r - 1].secili = vspPersonel_.isTicked(r, 5);
  });

  auto* gl = new mvx::grid::GridView(this);
  gl->setObjectName(QStringLiteral("valiste"));
  gl->setSheet(&valiste_);
  ana->addWidget(gl, 1);

  auto* dugmeler = new QHBoxLayout;
  const auto dugme = [&](QWidget* sahip, QBoxLayout* l, const char* ad, const QString& yazi) {
    QPushButton* b = ui::namedButton(sahip, QString::fromLatin1(ad), yazi);
    l->addWidget(b);
    return b;
  };
  connect(dugme(this, dugmeler, "cmdOnay", QStringLiteral("HESAPLA")), &QPushButton::clicked, this,
          [this] { cmdOnay_Click(); });
  connect(dugme(this, dugmeler, "cmdBordro", QStringLiteral("Tazminat Bordrosu")), &QPushButton::clicked, this,
          [this] { cmdBordro_Click(); });
  QPushButton* nakit = dugme(this, dugmeler, "cmdNakit", QStringLiteral("Tazminat Nakit Fişi"));
  connect(nakit, &QPushButton::clicked, this, [this] { cmdNakit_Click(); });
  // The local onay is captured by value below, because olustur has long returned when the button
  // is clicked.
  const auto onay = OnaySecimiAc(kAd, haklar_);
  connect(dugme(this, dugmeler, "Command2", QStringLiteral("Onay Seçimi")), &QPushButton::clicked, this,
          [this, onay] { onay(this); });
  dugmeler->addStretch(1);
  connect(dugme(this, dugmeler, "Cmd_Cikis", QStringLiteral("Çı&kış (Esc)")), &QPushButton::clicked, this,
          [this] { close(); });
  ana->addLayout(dugmeler);

  fraNakit_ = new QWidget(this);
  fraNakit_->setObjectName(QStringLiteral("fraNakit"));
  auto* n = new QVBoxLayout(fraNakit_);
  Odeme::TazminatVarsayilanFis(vsNakit_);
  // The amount columns from fBorc to fAlacak are right-aligned and locked, so nothing can be typed
  // over them; the locks of the other columns are not touched here.
  vsNakit_.setFormat(CellRange::columns(Odeme::fBorc, Odeme::fAlacak),
                     CellFormat::edit().aligned(Qt::AlignRight | Qt::AlignVCenter));
  vsNakit_.setLocked(CellRange::columns(Odeme::fBorc, Odeme::fAlacak), true);
  auto* gn = new mvx::grid::GridView(fraNakit_);
  gn->setObjectName(QStringLiteral("vsNakit"));
  gn->setSheet(&vsNakit_);
  gn->setVisibleRowsHint(22);
  n->addWidget(gn, 1);
  auto* nd = new QHBoxLayout;
  nd->addStretch(1);
  connect(dugme(fraNakit_, nd, "Command3", QStringLiteral("Nakit Fişini Yazdır")), &QPushButton::clicked, this, [this] {
    const Donem& d = durum().donem;
    // The lines are saved before printing. A failed save only warns, and the report is still built
    // from the lines on the screen.
    if (!mvx::grid::saveGridFile(vsNakit_, Odeme::TazminatFisDosyasi(d.ProgramYolu)))
      ui::warning(QStringLiteral("Nakit fişinin satırları kaydedilemedi: %1").arg(Odeme::TazminatFisDosyasi(d.ProgramYolu)),
                  QStringLiteral("Uyarı"), this);
    Komut::Calistir(kTazminatRutini + QStringLiteral("Command3_Click"), [&] {
      auto r = YanOdeme::Rapor(d, vsNakit_, YanOdeme::Tur::Tazminat, QDate::currentDate());
      rpt::ReportViewer::exec(*r, this);
    }, Komut::HataDavranisi::Uyari, this);
  });
  // Closing only hides the panel: vsNakit_ keeps its lines and nakitAcildi_ is not reset, so
  // closeEvent still saves them.
  QWidget* panel = fraNakit_;
  connect(dugme(fraNakit_, nd, "Command4", QStringLiteral("Kapat")), &QPushButton::clicked, panel,
          [panel] { panel->hide(); });
  n->addLayout(nd);
  ui::makePanel(fraNakit_, QStringLiteral("Nakit Fişi"), false);
}

// Empties the list first, so a failed load shows an empty grid and not the people of an earlier
// load.
void Frm_4CTazminatHesaplama::tazminat_personelYukle() {
  kisiler_.clear();
  Komut::Calistir(kTazminatRutini + QStringLiteral("tazminat_personelYukle"),
                  [this] { kisiler_ = Odeme::TazminatPersonelYukle(durum().donem); }, Komut::HataDavranisi::Uyari,
                  this);
  mvx::grid::Sheet::UpdateBatch toplu(vspPersonel_);
  vspPersonel_.setMaxCols(7);
  vspPersonel_.setMaxRows(int(kisiler_.size()));
  const QStringList b{QStringLiteral(" "), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Hizmet Sınıfı"),
                      QStringLiteral("Görevi"), QStringLiteral(" "), QStringLiteral("İşe Giriş Tarihi"),
                      QStringLiteral("İşten Ayrılış Tarihi")};
  for (int c = 1; c <= 7; ++c) vspPersonel_.setText(0, c, b[c - 1]);
  // An invalid date, such as that of someone with no leaving date, becomes an empty cell.
  const auto tarih = [](const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
  for (int i = 0; i < kisiler_.size(); ++i) {
    const Odeme::TazminatKisisi& k = kisiler_[i];
    // The array counts from 0 and the columns from 1: m[0] goes to column 1, and the empty m[4] to
    // the tick column 5, so a row starts without a tick in the grid.
    QString m[7] = {QString::number(k.perNo), k.adSoyad, k.brans, k.gorev, QString(), tarih(k.giris), tarih(k.ayrilis)};
    vspPersonel_.takeTexts(i + 1, 1, std::span<QString>(m, 7));
  }
  // The order matters: everything is locked first and the tick column is opened afterwards. The
  // other way round, the ticks would be locked too.
  vspPersonel_.setLocked(CellRange::all(), true);
  vspPersonel_.setFormat(CellRange::column(5), CellFormat::check());
  vspPersonel_.setLocked(CellRange::column(5), false);
}

// Flips its own state and ignores ticks made by hand: tumunuSec_ starts as "0", so the first click
// ticks everybody. The string also serves as the cell text, and the list is set directly beside
// the grid.
void Frm_4CTazminatHesaplama::Command1_Click() {
  tumunuSec_ = tumunuSec_ == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
  const bool secili = tumunuSec_ == QLatin1String("1");
  Command1_->setIcon(style()->standardIcon(secili ? QStyle::SP_DialogYesButton : QStyle::SP_DialogNoButton));
  for (int i = 0; i < kisiler_.size(); ++i) {
    kisiler_[i].secili = secili;
    vspPersonel_.setText(i + 1, 5, tumunuSec_);
  }
}

// A calculator only: the result goes to Label4_, and cmdOnay_Click does not read these two
// pickers.
void Frm_4CTazminatHesaplama::hesapGun() {
  Label4_->setText(Odeme::HizmetSuresiMetni(Odeme::HizmetSuresiHesapla(DTPicker3_->date(), DTPicker4_->date())));
}

// Calculates for the list as it stands and shows the result. The rate is read inside the guarded
// action, so an exception from it is handled like one from the calculation. An empty date box
// counts as today.
void Frm_4CTazminatHesaplama::cmdOnay_Click() {
  const Donem& d = durum().donem;
  Odeme::TazminatSonucu sonuc;
  {
    ui::BusyCursor kum;
    Komut::Calistir(kTazminatRutini + QStringLiteral("cmdOnay_Click"), [&] {
      sonuc = Odeme::TazminatHesapla(d, kisiler_, sabitler_,
                                     OdemeCerceveleri::DamgaKutusununOrani(Text1_, d, Odeme::kTazminatIsi),
                                     txtTarih_->date().value_or(QDate::currentDate()));
    }, Komut::HataDavranisi::Uyari, this);
  }
  // This runs after a failure too. If the action threw, sonuc is still empty, so the previous
  // results leave the list, the voucher and the payroll.
  sonuclar_ = sonuc.satirlar;
  Odeme::TazminatListesiniDoldur(sonuclar_, valiste_);
  if (!sonuc.atlananlar.isEmpty()) {
    QStringList m{QStringLiteral("Şu kişilerin tazminatı hesaplanamadı:")};
    // Both texts go into a single arg call, so a "%3" inside a name would not be taken for a place
    // marker.
    for (const Odeme::AtlananKisi& a : sonuc.atlananlar) m << QStringLiteral("%1 %2: %3").arg(a.perNo).arg(a.adSoyad, a.neden);
    ui::warning(m.join(u'\n'), QStringLiteral("Uyarı"), this);
  }
}

// Does nothing until there are results. The amounts are filled at each opening, so they follow the
// latest calculation.
void Frm_4CTazminatHesaplama::cmdNakit_Click() {
  if (sonuclar_.isEmpty()) return;
  // The stored lines are read on the first opening only; reading them again would replace edits
  // made since then.
  if (!nakitAcildi_) Odeme::TazminatFisiYukle(durum().donem.ProgramYolu, vsNakit_);
  nakitAcildi_ = true;
  Odeme::TazminatFisiDoldur(vsNakit_, sonuclar_);
  ui::showPanel(fraNakit_, this);
}

std::unique_ptr<rpt::Report> Frm_4CTazminatHesaplama::bordroRaporu() const {
  if (valiste_.maxRows() < 1) return nullptr;
  const Donem& d = durum().donem;
  return TazminatBordrosu::RaporYap(d, valiste_, TazminatBordrosu::OnaySayisi(d.SabitDb));
}

void Frm_4CTazminatHesaplama::cmdBordro_Click() {
  // The if covers the null report of an empty list and keeps the report alive until the viewer
  // returns.
  Komut::Calistir(kTazminatRutini + QStringLiteral("cmdBordro_Click"), [&] {
    if (auto r = bordroRaporu()) rpt::ReportViewer::exec(*r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Frm_4CTazminatHesaplama::closeEvent(QCloseEvent* olay) {
  const Donem& d = durum().donem;
  // Until the first opening vsNakit_ holds only the default lines, and saving those would
  // overwrite the stored ones.
  if (nakitAcildi_) mvx::grid::saveGridFile(vsNakit_, Odeme::TazminatFisDosyasi(d.ProgramYolu));
  // The box is compared with the text read from the file, not with the month's rate it was first
  // filled with.
  if (Text1_->text().trimmed() != yuklenenOran_) {
    QString hata;
    // The remembered text moves on only after a successful write, so a later close tries again. A
    // failed write warns but does not keep the window open.
    if (Odeme::TazminatOraniYaz(d.ProgramYolu, Text1_->text(), &hata))
      yuklenenOran_ = Text1_->text().trimmed();
    else
      ui::warning(hata, QStringLiteral("Uyarı"), this);
  }
  QDialog::closeEvent(olay);
}
