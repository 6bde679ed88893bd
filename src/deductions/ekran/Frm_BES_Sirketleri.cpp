/*
 * Lets the user browse, edit, add and reset companies, while BesSirketleri does the reading,
 * checking and writing against SabitDb. A row change in the grid passes the question about unsaved
 * changes and reaches SirketGoster, which reads the company afresh and fills the boxes. Saving
 * takes the box texts as typed, has them checked, stores them, updates the grid row and shows that
 * row again. The handlers share mod_, seciliSatir_ and seciliKod_; the last two keep naming the
 * company shown before while a new one is typed. FormBehavior holds the changed mark, so code that
 * fills boxes works under a LoadingGuard.
 */
#include "deductions/ekran/Frm_BES_Sirketleri.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/IbanKutusu.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;

namespace {

// Serves both as the dialog's object name and as the prefix of the routine names given to
// Komut::Calistir, for example "Frm_BES_Sirketleri:SirketKaydet".
const QString kSirketRutini = QStringLiteral("Frm_BES_Sirketleri");
const QString kSirketDikkat = QStringLiteral("DİKKAT");

// Builds a line edit owned by `sahip`. With `rakam` the validator lets only digits be typed, but
// its pattern also matches an empty box, so the text read later may be empty.
QLineEdit* kutu(QWidget* sahip, const QString& ad, int uzunluk, bool rakam) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(ad);
  k->setMaxLength(uzunluk);
  if (rakam) {
    k->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), k));
    k->setAlignment(Qt::AlignRight);
  }
  return k;
}

}  // namespace

Frm_BES_Sirketleri::Frm_BES_Sirketleri(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kSirketRutini);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("BES ŞİRKETLERİ")));

  SPR_SIRKETLER_ = new GridView(this);
  SPR_SIRKETLER_->setObjectName(QStringLiteral("SPR_SIRKETLER"));
  mvx::grid::Sheet& s = SPR_SIRKETLER_->sheet();
  s.setMaxCols(2);
  s.setText(0, 1, QStringLiteral("KODU"));
  s.setText(0, 2, QStringLiteral("ŞİRKET ADI"));
  // Column 1 is more than display: SirketGoster and basliklaTikla read the company's code back
  // from it as a number.
  s.setFormat(mvx::grid::CellRange::column(1), mvx::grid::CellFormat::integer(0, 32767));
  s.setColWidth(1, 6);
  s.setColWidth(2, 34);
  s.setLocked(mvx::grid::CellRange::all(), true);
  SPR_SIRKETLER_->setOperationMode(GridView::OperationMode::ReadOnly);
  SPR_SIRKETLER_->setVisibleRowsHint(16);

  SSTab_SIRKET_ADI_ = new QTabWidget(this);
  SSTab_SIRKET_ADI_->setObjectName(QStringLiteral("SSTab_SIRKET_ADI"));
  auto* sayfa = new QWidget(SSTab_SIRKET_ADI_);
  auto* FRA_KURUM = new QGroupBox(QStringLiteral("BES ŞİRKET BİLGİLERİ"), sayfa);
  FRA_KURUM->setObjectName(QStringLiteral("FRA_KURUM"));
  TXT_KODU_ = kutu(FRA_KURUM, QStringLiteral("TXT_KODU"), 5, true);
  TXT_ADI_ = kutu(FRA_KURUM, QStringLiteral("TXT_ADI"), 100, false);
  TXT_VERGI_NO_ = kutu(FRA_KURUM, QStringLiteral("TXT_VERGI_NO"), 30, false);
  TXT_IBAN_NO_ = kutu(FRA_KURUM, QStringLiteral("TXT_IBAN_NO"), 0, false);
  IbanKutusu::Hazirla(TXT_IBAN_NO_);
  TXT_HESAP_KODU_ = kutu(FRA_KURUM, QStringLiteral("TXT_HESAP_KODU"), 3, false);
  TXT_ADI_->setMinimumWidth(TXT_ADI_->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 22);
  auto* izgara = new QGridLayout(FRA_KURUM);
  int satir = 0;
  // Places one label and box pair on the next grid row. `satir` is captured by reference and
  // advances with each call, so after the five calls below it is 5, the row where the payment
  // group is then placed across both columns.
  auto etiketli = [&](const QString& yazi, QWidget* k, bool dar) {
    auto* e = new QLabel(yazi, FRA_KURUM);
    e->setBuddy(k);
    izgara->addWidget(e, satir, 0);
    if (dar)
      izgara->addWidget(k, satir, 1, Qt::AlignLeft);
    else
      izgara->addWidget(k, satir, 1);
    ++satir;
  };
  // The width is that of six zeros plus 16 pixels, which leaves the five allowed digits some room.
  // The account code box does the same with five zeros for three characters.
  TXT_KODU_->setMaximumWidth(TXT_KODU_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
  TXT_HESAP_KODU_->setMaximumWidth(TXT_HESAP_KODU_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  etiketli(QStringLiteral(" Kodu"), TXT_KODU_, true);
  etiketli(QStringLiteral(" Adı"), TXT_ADI_, false);
  etiketli(QStringLiteral(" Vergi Kimlik No"), TXT_VERGI_NO_, false);
  etiketli(QStringLiteral(" Banka Iban No"), TXT_IBAN_NO_, false);
  etiketli(QStringLiteral("Hesap Kodu"), TXT_HESAP_KODU_, true);
  auto* odeme = new QGroupBox(QStringLiteral("Maliye Ödeme Emri Bilgileri"), FRA_KURUM);
  odeme->setObjectName(QStringLiteral("FRA_ODEME_EMRI"));
  auto* odemeIzgara = new QGridLayout(odeme);
  odemeIzgara->addWidget(new QLabel(QStringLiteral("Ekonomik Kodu"), odeme), 1, 0);
  // Level i sits in column i + 1 because column 0 holds the caption. For i = 2 the heading is "3",
  // the object name is TXT_EKONOMIK_KODU_3 and the pointer goes to array index 2.
  for (int i = 0; i < 4; ++i) {
    auto* duzey = new QLabel(QString::number(i + 1), odeme);
    duzey->setAlignment(Qt::AlignCenter);
    odemeIzgara->addWidget(duzey, 0, i + 1);
    QLineEdit* k = kutu(odeme, QStringLiteral("TXT_EKONOMIK_KODU_%1").arg(i + 1), 3, true);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    TXT_EKONOMIK_KODU_[size_t(i)] = k;
    odemeIzgara->addWidget(k, 1, i + 1);
  }
  // The empty column after the four boxes takes the spare width, so the boxes stay together on the
  // left.
  odemeIzgara->setColumnStretch(5, 1);
  izgara->addWidget(odeme, satir, 0, 1, 2);
  auto* sayfaDuzeni = new QVBoxLayout(sayfa);
  sayfaDuzeni->addWidget(FRA_KURUM);
  sayfaDuzeni->addStretch(1);
  // The tab starts without a title, because SirketGoster, SirketleriYukle and the new entry
  // handler set it to match what the boxes hold.
  SSTab_SIRKET_ADI_->addTab(sayfa, QString());

  auto* CMD_STANDART = mvx::ui::namedButton(this, QStringLiteral("CMD_STANDART"), QStringLiteral("VARSAYILANLARI YÜKLE"));
  CMD_YENI_KAYIT_ = mvx::ui::namedButton(this, QStringLiteral("CMD_YENI_KAYIT"), kYeniGiris);
  CMD_KAYIT_ = mvx::ui::namedButton(this, QStringLiteral("CMD_KAYIT"), QStringLiteral("KAYDET"));
  auto* CMD_CIKIS = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));

  auto* sag = new QVBoxLayout;
  sag->addWidget(SSTab_SIRKET_ADI_, 1);
  auto* dugmeler = new QGridLayout;
  dugmeler->addWidget(CMD_YENI_KAYIT_, 0, 0);
  dugmeler->addWidget(CMD_KAYIT_, 0, 1);
  dugmeler->addWidget(CMD_STANDART, 1, 0);
  dugmeler->addWidget(CMD_CIKIS, 1, 1);
  sag->addLayout(dugmeler);
  auto* ana = new QHBoxLayout(this);
  ana->addWidget(SPR_SIRKETLER_, 1);
  ana->addLayout(sag, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  davranis_->setSaveQuestion({QStringLiteral("ŞİRKET BİLGİLERİNDE DEĞİŞİKLİK YAPILMIŞ.\n\n"
                                             "DEGİŞİKLİKLERİ KAYDETMEK ETMEK İSTİYOR MUSUNUZ?\n\n"),
                              kSirketDikkat, Icon::Critical, Buttons::YesNoCancel, Answer::Yes});
  // The handler passes on the result of SirketKaydet, so a refused or failed save reaches
  // FormBehavior as false.
  davranis_->setSaveHandler([this] { return SirketKaydet(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), CMD_CIKIS);
  // All nine boxes have to be tracked: an edit in an untracked one would not set the changed mark,
  // and leaving the company would lose it without a question.
  for (QLineEdit* k : {TXT_KODU_, TXT_ADI_, TXT_VERGI_NO_, TXT_IBAN_NO_, TXT_HESAP_KODU_}) davranis_->trackChanges(k);
  for (QLineEdit* k : TXT_EKONOMIK_KODU_) davranis_->trackChanges(k);

  connect(CMD_KAYIT_, &QPushButton::clicked, this, [this] { SirketKaydet(); });
  connect(CMD_YENI_KAYIT_, &QPushButton::clicked, this, [this] { CMD_YENI_KAYIT_Click(); });
  connect(CMD_STANDART, &QPushButton::clicked, this, [this] { cmd_Standart_Click(); });
  connect(CMD_CIKIS, &QPushButton::clicked, this, &QWidget::close);
  // Runs before the grid moves. A move within the same row, or one to no data row, leaves the
  // company in hand. When the user cancels the question, setting *cancel keeps the grid on the row
  // whose company is still in the boxes.
  connect(SPR_SIRKETLER_, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool* cancel) {
    if (newRow == row || newRow < 1) return;
    if (!DegisiklikKontrol()) {
      *cancel = true;
      return;
    }
    SirketGoster(newRow);
  });
  // Row 0 is the heading row, so a click there sorts by that column. The test on `col` leaves out
  // the row heading column.
  connect(SPR_SIRKETLER_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) basliklaTikla(col);
  });

  // The first load comes last because it fills the boxes through davranis_, which has no value
  // until it is created above.
  SirketleriYukle();
  genelmodule::CenterForm(this);
}

// Rebuilds the grid from SabitDb and ends any new entry. If the read fails, `liste` stays empty
// and the form goes on as it does for an empty table: cleared boxes, row 0 and no selected code.
void Frm_BES_Sirketleri::SirketleriYukle() {
  mvx::ui::BusyCursor kum;
  QList<BesSirketleri::Sirket> liste;
  Komut::Calistir(kSirketRutini + QStringLiteral(":SirketleriYukle"), [&] { liste = BesSirketleri::Listele(durum().SabitDb); },
                  Komut::HataDavranisi::Uyari, this);
  mvx::grid::Sheet& s = SPR_SIRKETLER_->sheet();
  {
    mvx::grid::Sheet::UpdateBatch toplu(s);
    // Going down to 0 rows first drops the old cell contents before the new rows are made.
    s.setMaxRows(0);
    s.setMaxRows(int(liste.size()));
    for (int i = 0; i < liste.size(); ++i) {
      s.setText(i + 1, 1, QString::number(liste[i].kodu));
      s.setText(i + 1, 2, liste[i].adi);
    }
  }
  mod_.clear();
  CMD_YENI_KAYIT_->setText(kYeniGiris);
  if (s.maxRows() >= 1) {
    SPR_SIRKETLER_->setActiveCell(1, 1);
    SirketGoster(1);
  } else {
    AlanlariTemizle();
    seciliSatir_ = 0;
    seciliKod_.reset();
    SSTab_SIRKET_ADI_->setTabText(0, QString());
  }
}

// Puts the form on a stored row: it leaves new entry mode, remembers the row and its code, and
// reads the other fields from the database, since the grid holds only code and name. A row outside
// 1..maxRows changes nothing, so callers may pass 0 or an empty grid's row 1.
void Frm_BES_Sirketleri::SirketGoster(int satir) {
  const mvx::grid::Sheet& s = SPR_SIRKETLER_->sheet();
  if (satir < 1 || satir > s.maxRows()) return;
  mvx::ui::BusyCursor kum;
  CMD_YENI_KAYIT_->setText(kYeniGiris);
  mod_.clear();
  seciliSatir_ = satir;
  const int kodu = int(s.number(satir, 1));
  seciliKod_ = kodu;
  SSTab_SIRKET_ADI_->setTabText(0, s.text(satir, 2) + QStringLiteral(" - ") + QString::number(kodu));
  std::optional<BesSirketleri::Sirket> sirket;
  Komut::Calistir(kSirketRutini + QStringLiteral(":SirketGoster"), [&] { sirket = BesSirketleri::Oku(durum().SabitDb, kodu); },
                  Komut::HataDavranisi::Uyari, this);
  // Filling the boxes fires their change signals; the guard keeps those from counting as user
  // edits.
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  if (sirket) kutulariDoldur(*sirket);
  // A stored company keeps its code: its persons point to it.
  TXT_KODU_->setReadOnly(true);
  davranis_->setChanged(false);
}

void Frm_BES_Sirketleri::kutulariDoldur(const BesSirketleri::Sirket& s) {
  TXT_KODU_->setText(QString::number(s.kodu));
  TXT_ADI_->setText(s.adi);
  TXT_VERGI_NO_->setText(s.vergiKimlikNo);
  TXT_IBAN_NO_->setText(s.bankaIbanNo);
  TXT_HESAP_KODU_->setText(s.hesapKodu);
  for (int i = 0; i < 4; ++i) TXT_EKONOMIK_KODU_[size_t(i)]->setText(QString::number(s.ekonomikKodu[size_t(i)]));
}

// Empties the boxes for a new entry or an empty list, with "0" in the code and the four economic
// code boxes. It leaves seciliSatir_ and seciliKod_ alone, so leaving a new entry can return to
// the earlier company.
void Frm_BES_Sirketleri::AlanlariTemizle() {
  mvx::ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  TXT_KODU_->setText(QStringLiteral("0"));
  for (QLineEdit* k : {TXT_ADI_, TXT_VERGI_NO_, TXT_IBAN_NO_, TXT_HESAP_KODU_}) k->clear();
  for (QLineEdit* k : TXT_EKONOMIK_KODU_) k->setText(QStringLiteral("0"));
  davranis_->setChanged(false);
}

// Collects the raw texts without converting them, so Denetle and Kaydet receive exactly what was
// typed.
BesSirketleri::Girdi Frm_BES_Sirketleri::girdi() const {
  BesSirketleri::Girdi g;
  g.kodu = TXT_KODU_->text();
  g.adi = TXT_ADI_->text();
  g.vergiKimlikNo = TXT_VERGI_NO_->text();
  g.bankaIbanNo = TXT_IBAN_NO_->text();
  g.hesapKodu = TXT_HESAP_KODU_->text();
  for (int i = 0; i < 4; ++i) g.ekonomikKodu[size_t(i)] = TXT_EKONOMIK_KODU_[size_t(i)]->text();
  return g;
}

void Frm_BES_Sirketleri::uyar(const QString& mesaj, const QString& baslik) {
  mvx::ui::showMessage({mesaj, baslik, Icon::Information, Buttons::Ok, Answer::Ok}, this);
}

// Checks the right, has the input examined by Denetle, stores it with Kaydet and then brings the
// grid into line. Each of the first three steps returns before the grid or the changed mark is
// touched.
bool Frm_BES_Sirketleri::SirketKaydet() {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning, Buttons::Ok, Answer::Ok},
                         this);
    return false;
  }
  // An empty `eski` stands for a new company. It has to depend on the mode, because seciliKod_
  // still holds the earlier company's code during a new entry.
  const std::optional<int> eski = yeniKayitta() ? std::nullopt : seciliKod_;
  const BesSirketleri::Girdi g = girdi();
  std::optional<BesSirketleri::Red> red;
  if (!Komut::Calistir(kSirketRutini + QStringLiteral(":SirketKaydet"),
                       [&] { red = BesSirketleri::Denetle(durum().SabitDb, g, eski, nullptr); },
                       Komut::HataDavranisi::Uyari, this))
    return false;
  if (red) {
    uyar(red->mesaj, QStringLiteral("Uyarı"));
    // Takes the user to the box that was refused, with the code box for the remaining cases. The
    // economic code number counts from 1, so 3 leads to index 2, the third box.
    QLineEdit* odak = red->alan == BesSirketleri::Alan::Adi    ? TXT_ADI_
                      : red->alan == BesSirketleri::Alan::Iban ? TXT_IBAN_NO_
                      : red->alan == BesSirketleri::Alan::EkonomikKodu ? TXT_EKONOMIK_KODU_[size_t(red->ekonomikKodu - 1)]
                                                                       : TXT_KODU_;
    odak->setFocus();
    odak->selectAll();
    return false;
  }
  BesSirketleri::Sirket kayitli;
  if (!Komut::Calistir(kSirketRutini + QStringLiteral(":SirketKaydet"),
                       [&] { kayitli = BesSirketleri::Kaydet(durum().SabitDb, g, eski); }, Komut::HataDavranisi::Uyari,
                       this))
    return false;
  mvx::grid::Sheet& s = SPR_SIRKETLER_->sheet();
  int satir = seciliSatir_;
  // A new company gets a row at the end of the grid rather than its place in code order. This must
  // be decided before SirketGoster below, which clears mod_.
  if (yeniKayitta() || satir < 1 || satir > s.maxRows()) satir = s.appendRow();
  // The grid shows the values Kaydet returned, not the typed texts.
  s.setText(satir, 1, QString::number(kayitli.kodu));
  s.setText(satir, 2, kayitli.adi);
  davranis_->setChanged(false);
  {
    // Showing the saved row must not ask again.
    QSignalBlocker sessiz(SPR_SIRKETLER_);
    SPR_SIRKETLER_->setActiveCell(satir, 1);
  }
  SirketGoster(satir);
  return true;
}

bool Frm_BES_Sirketleri::DegisiklikKontrol() {
  if (!davranis_->isChanged()) return true;
  if (!davranis_->confirmLeave()) {
    // Cancel: the company being edited stays in hand.
    return false;
  }
  return true;
}

// Works as a toggle. During a new entry it drops what was typed without asking and goes back to
// the company in seciliSatir_; otherwise it opens a new entry.
void Frm_BES_Sirketleri::CMD_YENI_KAYIT_Click() {
  if (yeniKayitta()) {
    davranis_->setChanged(false);
    SirketGoster(seciliSatir_);
    // With no earlier row SirketGoster has returned at once, so the mode, the button text and the
    // boxes are reset here.
    if (seciliSatir_ < 1) {
      mod_.clear();
      CMD_YENI_KAYIT_->setText(kYeniGiris);
      AlanlariTemizle();
    }
    return;
  }
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning, Buttons::Ok, Answer::Ok},
                         this);
    return;
  }
  if (!DegisiklikKontrol()) return;
  // The mode is set only after the question: answering it may run SirketKaydet, which must still
  // see the old company as an existing one.
  mod_ = kYeniKayit;
  CMD_YENI_KAYIT_->setText(kYeniCikis);
  AlanlariTemizle();
  TXT_KODU_->setReadOnly(false);
  SSTab_SIRKET_ADI_->setTabText(0, kYeniKayit);
  TXT_KODU_->setFocus();
  TXT_KODU_->selectAll();
}

// Reads a count from BordroDb for the wording of the question, then loads the standard list into
// SabitDb. No is the preselected answer, and only Yes goes on.
void Frm_BES_Sirketleri::cmd_Standart_Click() {
  if (!haklar_.yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning, Buttons::Ok, Answer::Ok},
                         this);
    return;
  }
  int kisi = 0;
  if (!Komut::Calistir(kSirketRutini + QStringLiteral(":cmd_Standart_Click"),
                       [&] { kisi = BesSirketleri::StandartDisiKodluKisiSayisi(durum().BordroDb); },
                       Komut::HataDavranisi::Uyari, this))
    return;
  const Answer cevap = mvx::ui::showMessage(
      {BesSirketleri::VarsayilanSorusu(kisi), kSirketDikkat, Icon::Question, Buttons::YesNoCancel, Answer::No}, this);
  if (cevap != Answer::Yes) return;
  Komut::Calistir(kSirketRutini + QStringLiteral(":cmd_Standart_Click"),
                  [&] { BesSirketleri::VarsayilanlariYukle(durum().SabitDb); }, Komut::HataDavranisi::Uyari, this);
  // The mark is cleared before the reload, because moving to row 1 could otherwise raise the save
  // question for boxes about to be refilled.
  davranis_->setChanged(false);
  SirketleriYukle();
}

void Frm_BES_Sirketleri::basliklaTikla(int sutun) {
  if (!DegisiklikKontrol()) return;
  // The code is taken after the question, since saving a new company there changes seciliKod_.
  const std::optional<int> kod = seciliKod_;
  mvx::grid::Sheet& s = SPR_SIRKETLER_->sheet();
  s.sortRows({{sutun}});
  // The company in hand stays in hand, on its new row.
  int satir = 1;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (kod && int(s.number(r, 1)) == *kod) satir = r;
  {
    QSignalBlocker sessiz(SPR_SIRKETLER_);
    SPR_SIRKETLER_->setActiveCell(satir, 1);
  }
  SirketGoster(satir);
}
