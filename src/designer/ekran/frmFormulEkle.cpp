/*
 * Builds and saves formulas as a row of cells, each an operator, a bracket or an operand.
 * Selecting a formula loads its details from the store into hucreler_; the buttons, the tree and
 * the constant dialog append to that list, after which satiriCiz redraws the row and
 * dugmeleriAyarla enables what may follow. The store changes only in cmdTamam_Click and Sil, which
 * then refill the list and call degisti. Two small dialogs work through the editor's public
 * members: frmSabitDeger hands back a constant, and frmFormulAdi runs the save in copy mode. yukle
 * fills the form and must run first.
 */
#include "designer/ekran/frmFormulEkle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "designer/DizaynDeposu.h"
#include "designer/DizaynDurumu.h"
#include "designer/FormulDerleyici.h"
#include "designer/OrtakRutinler.h"
#include "designer/ekran/EkranParcalari.h"
#include "designer/ekran/Kutular.h"
#include "platform/db/DbError.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/text/Regional.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"

namespace Dizayn {

using mvx::ui::Icon;

namespace {

// Indexed by the element type, so the order must follow the enumeration from Arti (1) to
// KapaParantez (6); entry 0 is a filler.
const char* const kIslemMetinleri[] = {"", "+", "-", "*", "/", "(", ")"};

// Pads to two digits: type 3 becomes "03", type 12 stays "12".
QString kod(int tip) { return QStringLiteral("%1").arg(tip, 2, 10, QLatin1Char('0')); }

// A constant as the box reads it: a number in the regional form.
std::optional<double> sabitOku(const QString& metin) {
  // Any reading other than Valid, an unfinished number included, counts as no value.
  const auto r = mvx::ui::NumberEdit::read(metin.trimmed(), 6, -1e15, 1e15);
  if (r.reading != mvx::ui::NumberEdit::Reading::Valid) return std::nullopt;
  return r.value;
}

}  // namespace

frmFormulEkle::frmFormulEkle(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmFormulEkle"));
  setWindowTitle(QStringLiteral("Formül Tanımlama"));
  auto* ana = new QGridLayout(this);
  cmbMevcutFormuller_ = new QComboBox(this);
  cmbMevcutFormuller_->setObjectName(QStringLiteral("cmbMevcutFormuller"));
  cmbMevcutFormuller_->setToolTip(QStringLiteral("Mevcut Formüller"));
  txtAd_ = new QLineEdit(this);
  txtAd_->setObjectName(QStringLiteral("txtAd"));
  txtAd_->setToolTip(QStringLiteral("Formül Adı"));
  txtAd_->setMaxLength(50);
  chkSifirla_ = new QCheckBox(QStringLiteral("Sıfırla"), this);
  chkSifirla_->setObjectName(QStringLiteral("chkSifirla"));
  // Hidden, yet still loaded by formulSecildi and written by cmdTamam_Click, so a stored flag
  // survives an edit.
  chkSifirla_->setVisible(false);
  ana->addWidget(new QLabel(QStringLiteral("Mevcut Formüller"), this), 0, 0);
  ana->addWidget(cmbMevcutFormuller_, 0, 1);
  ana->addWidget(new QLabel(QStringLiteral("Formül Adı"), this), 1, 0);
  ana->addWidget(txtAd_, 1, 1);

  vspFormul_ = new mvx::grid::GridView(this);
  vspFormul_->setObjectName(QStringLiteral("vspFormul"));
  vspFormul_->setToolTip(QStringLiteral("Formül İçeriği"));
  // The dialog keeps ownership of the sheet; the view is given a plain pointer to it.
  satir_ = std::make_unique<mvx::grid::Sheet>(1, 1);
  vspFormul_->setSheet(satir_.get());
  vspFormul_->horizontalHeader()->hide();
  vspFormul_->verticalHeader()->hide();
  vspFormul_->setVisibleRowsHint(1);
  vspFormul_->setFixedHeight(vspFormul_->verticalHeader()->defaultSectionSize() + 2 * vspFormul_->frameWidth() + 2);
  vspFormul_->setMinimumWidth(560);
  ana->addWidget(vspFormul_, 2, 0, 1, 2);

  auto* islemler = new QHBoxLayout;
  const std::pair<const char*, const char*> dugmeler[] = {{"cmdArti", "Toplama İşlemi"},       {"cmdEksi", "Çıkarma İşlemi"},
                                                          {"cmdCarpma", "Çarpma İşlemi"},      {"cmdBolme", "Bölme İşlemi"},
                                                          {"cmdAcParantez", "Aç Parantez"},   {"cmdKapaParantez", "Kapa Parantez"}};
  // The two tables are offset by one: for Arti (1) the name is dugmeler[0] and the sign is
  // kIslemMetinleri[1], "+".
  for (int tip = Arti; tip <= KapaParantez; ++tip) {
    QPushButton* b = mvx::ui::namedButton(this, QString::fromLatin1(dugmeler[tip - 1].first), QString::fromLatin1(kIslemMetinleri[tip]));
    b->setToolTip(QString::fromUtf8(dugmeler[tip - 1].second));
    b->setAutoDefault(false);
    b->setFixedWidth(36);
    islemler->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, tip] { OgeEkle(tip); });
    // The four arithmetic buttons are switched together; the brackets follow rules of their own in
    // dugmeleriAyarla.
    if (tip <= Bolu) islemDugmeleri_ << b;
  }
  cmdAcParantez_ = findChild<QPushButton*>(QStringLiteral("cmdAcParantez"));
  cmdKapaParantez_ = findChild<QPushButton*>(QStringLiteral("cmdKapaParantez"));
  cmdSabitDeger_ = mvx::ui::namedButton(this, QStringLiteral("cmdSabitDeger"), QStringLiteral("&Sabit"));
  cmdSabitDeger_->setToolTip(QStringLiteral("Sabit Değer"));
  QPushButton* geriAl = mvx::ui::namedButton(this, QStringLiteral("cmdGeriAl"), QStringLiteral("&Geri Al"));
  geriAl->setToolTip(QStringLiteral("Son İşlemi Sil"));
  for (QPushButton* b : {cmdSabitDeger_, geriAl}) {
    b->setAutoDefault(false);
    islemler->addWidget(b);
  }
  islemler->addStretch(1);
  ana->addLayout(islemler, 3, 0, 1, 2);

  trvSahalar_ = new QTreeWidget(this);
  trvSahalar_->setObjectName(QStringLiteral("trvSahalar"));
  trvSahalar_->setHeaderHidden(true);
  trvSahalar_->setMinimumHeight(260);
  ana->addWidget(trvSahalar_, 4, 0, 1, 2);

  auto* alt = new QHBoxLayout;
  const std::tuple<const char*, const char*, const char*> komutlar[] = {
      {"cmdYeni", "&Yeni Formül", "Yeni Formül Ekle"}, {"cmdKopyala", "&Kopyala", "Kopyala"}, {"cmdSil", "&Formülü Sil", "Formülü Sil"},
      {"cmdTamam", "&Kaydet", "Kaydet"},               {"cmdVazgec", "&Çıkış", "Çıkış"}};
  for (const auto& [ad, metin, ipucu] : komutlar) {
    QPushButton* b = mvx::ui::namedButton(this, QString::fromLatin1(ad), QString::fromUtf8(metin));
    b->setToolTip(QString::fromUtf8(ipucu));
    b->setAutoDefault(false);
    // The stretch before this button pushes Kaydet and Çıkış to the right edge.
    if (QLatin1String(ad) == QLatin1String("cmdTamam")) alt->addStretch(1);
    alt->addWidget(b);
  }
  ana->addLayout(alt, 5, 0, 1, 2);
  cmdSil_ = findChild<QPushButton*>(QStringLiteral("cmdSil"));
  cmdTamam_ = findChild<QPushButton*>(QStringLiteral("cmdTamam"));
  // The other buttons have auto-default turned off, so Enter saves.
  cmdTamam_->setDefault(true);

  connect(cmbMevcutFormuller_, &QComboBox::currentIndexChanged, this, [this](int i) { formulSecildi(i); });
  connect(trvSahalar_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* d, int) { SahaEkle(d); });
  connect(cmdSabitDeger_, &QPushButton::clicked, this, [this] { SabitEkle(); });
  connect(geriAl, &QPushButton::clicked, this, [this] { GeriAl(); });
  connect(findChild<QPushButton*>(QStringLiteral("cmdYeni")), &QPushButton::clicked, this, [this] { Yeni(); });
  connect(findChild<QPushButton*>(QStringLiteral("cmdKopyala")), &QPushButton::clicked, this, [this] { Kopyala(); });
  connect(cmdSil_, &QPushButton::clicked, this, [this] { Sil(); });
  connect(cmdTamam_, &QPushButton::clicked, this, [this] { cmdTamam_Click(); });
  connect(findChild<QPushButton*>(QStringLiteral("cmdVazgec")), &QPushButton::clicked, this, &QDialog::reject);  // also Esc
}

// Defined here, where Sheet is a complete type, so that the pointer owning the row can delete it.
frmFormulEkle::~frmFormulEkle() = default;

// The tree is rebuilt on each load, so it offers the screen inputs the store holds now. The row is
// emptied before listeyiDoldur, which loads the first formula if there is one.
void frmFormulEkle::yukle() {
  txtAd_->clear();
  chkSifirla_->setChecked(false);
  agaciKur();
  hucreler_.clear();
  satiriCiz();
  listeyiDoldur();
  dugmeleriAyarla();
}

// Each node carries two values: a key starting with "r" for the catalogue or "e" for a screen
// input, and the operand's number. Headings have the number 0, which SahaEkle refuses.
void frmFormulEkle::agaciKur() {
  trvSahalar_->clear();
  QHash<QString, QTreeWidgetItem*> ogeler;
  for (const KatalogKaydi& k : depo_.katalogSahalari()) {
    // A key of three characters marks a root, and a field number of -1 marks a branch. Both are
    // kept whatever their type, because fields hang below them.
    const bool kok = k.txtKey.size() == 3;
    const bool dal = k.lngSahaNo == -1;
    if (!kok && !dal && k.bytTip != 0) continue;  // texts and dates are no operands
    // The parent is found only if it came earlier in the catalogue; an entry without one is placed
    // at the top level.
    QTreeWidgetItem* ust = kok ? nullptr : ogeler.value(KatalogUstAnahtari(k.txtKey));
    auto* oge = ust ? new QTreeWidgetItem(ust) : new QTreeWidgetItem(trvSahalar_);
    oge->setText(0, k.txtAciklama);
    oge->setData(0, Qt::UserRole, QStringLiteral("r") + k.txtKey);
    oge->setData(0, Qt::UserRole + 1, kok || dal ? 0 : k.lngSahaNo);
    ogeler.insert(k.txtKey, oge);
  }
  auto* girisler = new QTreeWidgetItem(trvSahalar_);
  girisler->setText(0, QStringLiteral("Ekrandan Girilecek Bilgiler"));
  girisler->setData(0, Qt::UserRole, QStringLiteral("e"));
  girisler->setData(0, Qt::UserRole + 1, 0);
  for (const clsEkranGirisi& g : std::as_const(depo_.colEkranGirisleri)) {
    // Text inputs can't be calculated with, so just the numeric ones (type 0) are offered.
    if (g.bytTip != 0) continue;
    auto* oge = new QTreeWidgetItem(girisler);
    oge->setText(0, g.txtAd);
    oge->setData(0, Qt::UserRole, QStringLiteral("e%1").arg(g.lngSiraNo));
    oge->setData(0, Qt::UserRole + 1, g.lngSiraNo);
  }
  girisler->setExpanded(true);
}

void frmFormulEkle::listeyiDoldur() {
  QSignalBlocker b(cmbMevcutFormuller_);
  cmbMevcutFormuller_->clear();
  for (const clsFormulBaslik& f : std::as_const(depo_.colFormulBasliklari)) cmbMevcutFormuller_->addItem(f.txtAd);
  // Undoes the selection addItem makes by itself, still under the blocker, so that choosing row 0
  // below sends exactly one change signal.
  cmbMevcutFormuller_->setCurrentIndex(-1);
  b.unblock();
  if (cmbMevcutFormuller_->count() > 0) cmbMevcutFormuller_->setCurrentIndex(0);
  else formulSecildi(-1);
}

// Rebuilds the cells from the formula's details, in the order the store lists them. With -1 the
// row is emptied for a new formula; formulNo_ then keeps its old value, which cmdTamam_Click
// replaces before it uses it.
void frmFormulEkle::formulSecildi(int sira) {
  txtAd_->clear();
  chkSifirla_->setChecked(false);
  hucreler_.clear();
  bool yazilabilir = true;
  if (sira >= 0) {
    txtAd_->setText(cmbMevcutFormuller_->itemText(sira));
    for (const clsFormulBaslik& f : std::as_const(depo_.colFormulBasliklari))
      if (f.txtAd == txtAd_->text()) {
        formulNo_ = f.lngFormulNo;
        chkSifirla_->setChecked(f.bytSifirla != 0);
        break;
      }
    for (const clsFormulDetay& t : std::as_const(depo_.colFormulDetaylari)) {
      if (t.lngFormulNo != formulNo_) continue;
      // The value is taken over unchanged, a record number or the constant itself, so saving an
      // untouched row writes back the same operands.
      Hucre h{t.bytTip, t.dblSahaNo, {}};
      const qint32 no = t.no().value_or(0);
      if (t.bytTip >= Arti && t.bytTip <= KapaParantez) {
        h.metin = QString::fromLatin1(kIslemMetinleri[t.bytTip]);
      } else if (t.bytTip == SahaOgesi) {
        const KatalogKaydi* k = depo_.katalog(no);
        // A field missing from the catalogue gets an empty label, but its cell and number stay in
        // the row.
        h.metin = k ? k->txtAciklama : QString();
      } else if (t.bytTip == FormulOgesiTipi) {
        // Formulas used as operands come in only from stored details, since the tree offers no
        // formulas to add.
        const clsFormulBaslik* f = depo_.formul(no);
        h.metin = f ? f->txtAd : QString();
      } else if (t.bytTip == EkranGirisiOgesi) {
        const clsEkranGirisi* g = depo_.ekranGirisi(no);
        h.metin = g ? g->txtAd : QString();
      } else if (t.bytTip == SabitOgesi) {
        h.metin = mvx::text::formatGeneral(t.dblSahaNo);
      }
      hucreler_ << h;
    }
    // The template's own formulas are shown and may be copied, but are kept as they are.
    yazilabilir = formulNo_ > kStandartSinir;
  }
  satiriCiz();
  dugmeleriAyarla();
  cmdTamam_->setEnabled(yazilabilir);
  cmdSil_->setEnabled(yazilabilir);
}

void frmFormulEkle::satiriCiz() {
  // Column 1 holds the equals sign, so cell i sits in column i + 2: three cells need four columns,
  // and the last one is in column 4.
  satir_->setMaxCols(1 + int(hucreler_.size()));
  satir_->setText(1, 1, QStringLiteral(" ="));
  satir_->setColWidth(1, 2);
  for (int i = 0; i < hucreler_.size(); ++i) {
    const Hucre& h = hucreler_[i];
    satir_->setText(1, i + 2, h.metin);
    // Signs take one character and operands the length of their label, at least 1 so that an empty
    // label still leaves a visible column.
    satir_->setColWidth(i + 2, h.tip <= KapaParantez ? 1 : qMax(1, int(h.metin.size())));
  }
  // Applied after the resizing so that the new columns are locked too; the row changes through
  // hucreler_ alone.
  satir_->setLocked(mvx::grid::CellRange::all(), true);
}

QStringList frmFormulEkle::hucreMetinleri() const {
  QStringList l{QStringLiteral(" =")};
  for (const Hucre& h : hucreler_) l << h.metin;
  return l;
}

// "00" stands for the equals sign. Types from SahaOgesi to EkranGirisiOgesi add their number to
// the two-digit code, so record 25 ends in "25"; the others give the code alone.
QStringList frmFormulEkle::hucreKodlari() const {
  QStringList l{QStringLiteral("00")};
  for (const Hucre& h : hucreler_)
    l << (h.tip >= SahaOgesi && h.tip <= EkranGirisiOgesi ? kod(h.tip) + QString::number(qint64(h.deger)) : kod(h.tip));
  return l;
}

// Keeps the row well formed while it is built: an operand or "(" may come at the start, after an
// operator or after "("; an operator or ")" comes after an operand or ")". This depends on operand
// types being numbered above KapaParantez.
void frmFormulEkle::dugmeleriAyarla() {
  const int son = hucreler_.isEmpty() ? 0 : hucreler_.back().tip;
  const bool islenen = son >= KapaParantez;  // ")" or an operand
  int acik = 0;
  // Counts the brackets still open. After "( A" it is 1 and ")" is offered; after "( A )" it is 0
  // and only the operators remain.
  for (const Hucre& h : hucreler_) acik += h.tip == AcParantez ? 1 : h.tip == KapaParantez ? -1 : 0;
  trvSahalar_->setEnabled(!islenen);
  cmdSabitDeger_->setEnabled(!islenen);
  cmdAcParantez_->setEnabled(!islenen);
  for (QPushButton* b : islemDugmeleri_) b->setEnabled(islenen);
  cmdKapaParantez_->setEnabled(islenen && acik > 0);
}

void frmFormulEkle::OgeEkle(int tip) {
  // Signs have no operand, so -1 fills the value. The type is used as an index and must lie
  // between Arti and KapaParantez.
  hucreler_ << Hucre{tip, -1, QString::fromLatin1(kIslemMetinleri[tip])};
  satiriCiz();
  dugmeleriAyarla();
}

void frmFormulEkle::SahaEkle(QTreeWidgetItem* dugum) {
  // The enabled state is the rule set by dugmeleriAyarla: no second operand directly after an
  // operand or ")".
  if (!dugum || !trvSahalar_->isEnabled()) return;
  const qint32 no = dugum->data(0, Qt::UserRole + 1).toInt();
  if (no <= 0) return;
  // The first letter of the key tells the two numberings apart, as a field and a screen input may
  // share a number.
  const bool giris = dugum->data(0, Qt::UserRole).toString().startsWith(u'e');
  hucreler_ << Hucre{giris ? int(EkranGirisiOgesi) : int(SahaOgesi), double(no), dugum->text(0)};
  satiriCiz();
  dugmeleriAyarla();
}

void frmFormulEkle::SabitEkle() {
  // Cleared before the dialog opens, so closing it in any way other than a confirmed value adds no
  // cell.
  blnSabitDeger = false;
  dblSabitDeger = 0;
  frmSabitDeger sabit(*this, this);
  mvx::ui::execModal(sabit);
  if (!blnSabitDeger) return;
  hucreler_ << Hucre{SabitOgesi, dblSabitDeger, mvx::text::formatGeneral(dblSabitDeger)};
  satiriCiz();
  dugmeleriAyarla();
}

void frmFormulEkle::GeriAl() {
  if (!hucreler_.isEmpty()) hucreler_.removeLast();
  satiriCiz();
  dugmeleriAyarla();
}

// Dropping the selection runs formulSecildi, which empties the row and makes the next save create
// a formula. The new caption of cmdSil_ tells Sil to cancel instead of deleting.
void frmFormulEkle::Yeni() {
  cmbMevcutFormuller_->setCurrentIndex(-1);
  cmbMevcutFormuller_->setEnabled(false);
  txtAd_->clear();
  cmdSil_->setText(QStringLiteral("&Vazgeç"));
  cmdSil_->setToolTip(QStringLiteral("Vazgeç"));
  txtAd_->setFocus();
}

bool frmFormulEkle::uyari(const QString& metin, const QString& baslik, QWidget* odak) {
  kutu(metin, baslik, Icon::Warning, this);
  if (odak) odak->setFocus();
  return false;
}

// All checks come before the first change to the store, so a refused save leaves it as it was. An
// existing formula keeps its number and has its details replaced; a new or copied one gets the
// next free number.
void frmFormulEkle::cmdTamam_Click() {
  txtAd_->setText(txtAd_->text().trimmed());
  const QString ad = txtAd_->text();
  if (ad.isEmpty()) {
    uyari(QStringLiteral("'Formül Adı' boş geçilemez."), QStringLiteral("Eksik Bilgi"), txtAd_);
    return;
  }
  const int secilen = cmbMevcutFormuller_->currentIndex();
  const QString secilenAd = secilen >= 0 ? cmbMevcutFormuller_->itemText(secilen) : QString();
  // A copy may not take the selected formula's own name either, while an ordinary save may keep
  // it.
  if (ad != secilenAd || blnFromKopyala)
    for (const clsFormulBaslik& f : std::as_const(depo_.colFormulBasliklari))
      if (f.txtAd == ad) {
        uyari(QStringLiteral("Bu isimde bir formül mevcuttur.Başka bir isim veriniz."), QStringLiteral("Tekrarlı Bilgi"), txtAd_);
        return;
      }
  const QString gecersiz = QStringLiteral("Geçersiz formül içeriği");
  // An empty row skips the content checks and is saved as a heading without details.
  if (!hucreler_.isEmpty()) {
    static const char* const sonlar[] = {"",
                                         "Formül içeriği '+' toplama işlemi ile sonlandırılamaz!",
                                         "Formül içeriği '-' çıkarma işlemi ile sonlandırılamaz!",
                                         "Formül içeriği '*' çarpma işlemi ile sonlandırılamaz!",
                                         "Formül içeriği '/' bölme işlemi ile sonlandırılamaz!",
                                         "Formül içeriği '(' parantez açma işlemi ile sonlandırılamaz!"};
    const int son = hucreler_.back().tip;
    // An operator or "(" at the end still waits for an operand. The type picks the message: a
    // final "*" is 3 and shows sonlar[3].
    if (son >= Arti && son <= AcParantez) {
      uyari(QString::fromUtf8(sonlar[son]), gecersiz);
      return;
    }
    int acik = 0, kapali = 0;
    for (const Hucre& h : hucreler_) {
      acik += h.tip == AcParantez;
      kapali += h.tip == KapaParantez;
    }
    // Totals are enough here, because ")" is offered only while a bracket is open. "(A+B" counts 1
    // against 0 and is refused.
    if (acik != kapali) {
      uyari(QStringLiteral("Kapanan ve açılan parantez sayıları eşit olmalıdır!"), gecersiz);
      return;
    }
  }
  mvx::ui::BusyCursor kum;
  QList<clsFormulDetay> ogeler;
  // Positions start at 1, so "A + B" gives details 1, 2 and 3. The formula number stays 0 until it
  // is known and is filled in at the end.
  for (int i = 0; i < hucreler_.size(); ++i) ogeler << clsFormulDetay{0, i + 1, hucreler_[i].tip, hucreler_[i].deger};
  const bool mevcut = secilen >= 0 && !blnFromKopyala;
  if (mevcut) {
    // Gives the check a formula's details by number, or nullopt if the store has no such formula.
    // The edited row is passed separately, since the store still holds the old one.
    const FormulDerleyici derleyici([this](qint32 no) -> std::optional<QList<clsFormulDetay>> {
      if (!depo_.formul(no)) return std::nullopt;
      QList<clsFormulDetay> l;
      for (const clsFormulDetay& t : std::as_const(depo_.colFormulDetaylari))
        if (t.lngFormulNo == no) l << t;
      return l;
    });
    if (derleyici.IcIceMi(formulNo_, ogeler)) {
      uyari(QStringLiteral("İç içe formül tanımlayamazsınız!"), gecersiz);
      return;
    }
    for (clsFormulBaslik& f : depo_.colFormulBasliklari)
      if (f.lngFormulNo == formulNo_) {
        // The elements that place it show the new name: their captions come from this record.
        f.txtAd = ad;
        f.bytSifirla = chkSifirla_->isChecked() ? 1 : 0;
        break;
      }
    // Has to follow the nesting check, which reads these details, and come before the new ones are
    // appended, or the formula would hold both sets.
    depo_.colFormulDetaylari.removeIf([this](const clsFormulDetay& t) { return t.lngFormulNo == formulNo_; });
  } else {
    qint32 no = kStandartSinir;
    try {
      // The highest stored number is a starting point; formulas not saved to the file yet may lie
      // above it. Stored 5004 and listed 5006 give 5007.
      if (const auto enBuyuk = depo_.KayitliEnBuyukFormulNo(kIlkKullaniciNo)) no = *enBuyuk;
    } catch (const mvx::db::DbError& e) {
      kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
      return;
    }
    for (const clsFormulBaslik& f : std::as_const(depo_.colFormulBasliklari)) no = qMax(no, f.lngFormulNo);
    formulNo_ = no + 1;
    depo_.colFormulBasliklari << clsFormulBaslik{formulNo_, ad, chkSifirla_->isChecked() ? 1 : 0};
  }
  for (clsFormulDetay& t : ogeler) {
    t.lngFormulNo = formulNo_;
    depo_.colFormulDetaylari << t;
  }
  if (degisti) degisti();
  listeyiDoldur();
  // listeyiDoldur has just loaded the first formula and changed formulNo_ and the name box, so the
  // saved formula is selected again by name.
  cmbMevcutFormuller_->setCurrentIndex(cmbMevcutFormuller_->findText(ad, Qt::MatchExactly | Qt::MatchCaseSensitive));
  cmbMevcutFormuller_->setEnabled(true);
  cmdSil_->setText(QStringLiteral("&Formülü Sil"));
  cmdSil_->setToolTip(QStringLiteral("Formülü Sil"));
  kutu(QStringLiteral("Kayıt işlemi başarı ile tamamlandı."), QStringLiteral("Kayıt İşlemi"), Icon::Information, this);
}

void frmFormulEkle::Sil() {
  if (cmdSil_->text() == QStringLiteral("&Vazgeç")) {
    cmdSil_->setText(QStringLiteral("&Formülü Sil"));
    cmdSil_->setToolTip(QStringLiteral("Formülü Sil"));
    // The index is -1 after Yeni, so going to 0 is a change and reloads the first formula.
    if (cmbMevcutFormuller_->count() > 0) cmbMevcutFormuller_->setCurrentIndex(0);
    cmbMevcutFormuller_->setEnabled(true);
    return;
  }
  const int secilen = cmbMevcutFormuller_->currentIndex();
  if (secilen < 0) return;
  const QString ad = cmbMevcutFormuller_->itemText(secilen);
  int yer = -1;
  for (int i = 0; i < depo_.colFormulBasliklari.size() && yer < 0; ++i)
    if (depo_.colFormulBasliklari[i].txtAd == ad) yer = i;
  if (yer < 0) return;
  const qint32 no = depo_.colFormulBasliklari[yer].lngFormulNo;
  const QString baslik = QStringLiteral("Bu formül kullanılıyor");
  // Uses are looked for in this design, then in the other designs, then in the formulas. Elements
  // marked as deleted don't count.
  for (const auto& [sahaNo, e] : depo_.colSahalar)
    if (!e.bytSilindi && e.bytTip == Formul && e.lngSahaNo == no) {
      uyari(QStringLiteral("Silinmek istenen formül önce rapordan çıkarılmalıdır."), baslik);
      return;
    }
  try {
    if (depo_.BaskaDizayndaKullaniliyor(dizaynDurumu().AktifDizaynNo, no, int(Formul))) {
      uyari(QStringLiteral("Silinmek istenen formül başka raporlarda kullanılmaktadır,silinemez."), baslik);
      return;
    }
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
    return;
  }
  // The type check keeps a field or input with the same number from being taken for this formula.
  for (const clsFormulDetay& t : std::as_const(depo_.colFormulDetaylari))
    if (t.bytTip == FormulOgesiTipi && t.no() == no) {
      uyari(QStringLiteral("Silinmek istenen formül başka bir formülde kullanılıyor. Önce bu formülden çıkarılmalıdır."), baslik);
      return;
    }
  // The details go together with the heading, so none are left under a number without a formula.
  depo_.colFormulDetaylari.removeIf([no](const clsFormulDetay& t) { return t.lngFormulNo == no; });
  depo_.colFormulBasliklari.removeAt(yer);
  txtAd_->clear();
  chkSifirla_->setChecked(false);
  {
    // The block ends the busy cursor before the closing message is shown.
    mvx::ui::BusyCursor kum;
    if (degisti) degisti();
    listeyiDoldur();
    // Selects the formula that moved into the deleted one's place; if the last was deleted, the
    // first stays selected.
    if (secilen < cmbMevcutFormuller_->count()) cmbMevcutFormuller_->setCurrentIndex(secilen);
  }
  kutu(QStringLiteral("Silme işlemi başarı ile tamamlandı."), QStringLiteral("Silme İşlemi"), Icon::Information, this);
  cmbMevcutFormuller_->setFocus();
}

// Copies the row as it stands in the editor, unsaved changes included. The dialog calls
// cmdTamam_Click directly, so a template formula can be copied although its Kaydet button is
// disabled.
void frmFormulEkle::Kopyala() {
  frmFormulAdi kopya(*this, this);
  mvx::ui::execModal(kopya);
}

// ---- frmSabitDeger ------------------------------------------------------------------------------

frmSabitDeger::frmSabitDeger(frmFormulEkle& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("frmSabitDeger"));
  setWindowTitle(QStringLiteral("Sabit Değer"));
  auto* ana = new QGridLayout(this);
  txtdblSabit_ = new QLineEdit(this);
  txtdblSabit_->setObjectName(QStringLiteral("txtdblSabit"));
  txtdblSabit_->setMaxLength(15);
  txtdblSabit_->setAlignment(Qt::AlignRight);
  ana->addWidget(new QLabel(QStringLiteral("Sabit Değer"), this), 0, 0);
  ana->addWidget(txtdblSabit_, 0, 1);
  // A lone minus starts a negative number; anything else must read as a number.
  auto son = std::make_shared<QString>();
  // Remembers the last accepted text and restores it when a change doesn't read as a number: "12"
  // followed by "x" goes back to "12". The shared string lives as long as the connection that
  // captures it.
  connect(txtdblSabit_, &QLineEdit::textChanged, this, [this, son](const QString& metin) {
    if (metin.isEmpty() || metin == QLatin1String("-") || sabitOku(metin)) {
      *son = metin;
      return;
    }
    // Runs this handler once more, but with text already accepted, so it ends there.
    txtdblSabit_->setText(*son);
  });
  tamamIptal(this, ana, 1, 2, [this] { Tamam(); }, [this] {
    editor_.blnSabitDeger = false;
    reject();
  });
}

void frmSabitDeger::Tamam() {
  const auto deger = sabitOku(txtdblSabit_->text());
  // The handler above lets an empty box and a lone "-" stand while typing; they are refused here,
  // and zero with them.
  if (!deger || *deger == 0) {
    kutu(QStringLiteral("Sayısal bir değer girmelisiniz."), QStringLiteral("Geçersiz sabit değer"), Icon::Warning, this);
    txtdblSabit_->setFocus();
    return;
  }
  // Value and flag are set before the dialog closes, because SabitEkle reads them as soon as
  // execModal returns.
  editor_.dblSabitDeger = *deger;
  editor_.blnSabitDeger = true;
  accept();
}

// ---- frmFormulAdi -------------------------------------------------------------------------------

frmFormulAdi::frmFormulAdi(frmFormulEkle& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  setObjectName(QStringLiteral("frmFormulAdi"));
  setWindowTitle(QStringLiteral("Formül Kopyalama"));
  auto* ana = new QGridLayout(this);
  ana->addWidget(new QLabel(QStringLiteral("Kopya Formülü hangi isimle kaydetmek istiyorsunuz?"), this), 0, 0, 1, 2);
  txtAd_ = new QLineEdit(this);
  txtAd_->setObjectName(QStringLiteral("txtAd"));
  txtAd_->setMaxLength(50);
  ana->addWidget(new QLabel(QStringLiteral("Formül Adı"), this), 1, 0);
  ana->addWidget(txtAd_, 1, 1);
  tamamIptal(this, ana, 2, 2, [this] { Tamam(); });
}

void frmFormulAdi::Tamam() {
  if (txtAd_->text().trimmed().isEmpty()) {
    kutu(QStringLiteral("'Formül Adı' boş geçilemez."), QStringLiteral("Eksik Bilgi"), Icon::Warning, this);
    return;
  }
  // The flag makes the save create a new formula and must be on only for this call; left on, the
  // next ordinary save would create another copy instead of updating.
  editor_.blnFromKopyala = true;
  // Passed on untrimmed, as cmdTamam_Click trims the name before checking it.
  editor_.txtAd()->setText(txtAd_->text());
  editor_.cmdTamam_Click();
  editor_.blnFromKopyala = false;
  accept();
}

}  // namespace Dizayn
