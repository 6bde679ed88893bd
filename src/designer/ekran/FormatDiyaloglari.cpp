/*
 * Shows the format of selected elements, takes the user's changes and writes them back to the
 * store. In the three format dialogs, yukle fills the controls from the last selected element and
 * Tamam reads them once, then passes the values through secilenlereYaz to the whole selection.
 * They hold a reference to the caller's store, which must outlive them, and yukle has to run
 * before the dialog is used. The text dialog has no load step: its caller sets the mode and
 * callbacks, and Tamam either hands the text on or changes the stored text.
 */
#include "designer/ekran/FormatDiyaloglari.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Okuyucular.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/EkranParcalari.h"
#include "designer/ekran/SayiKutusu.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

namespace {

QCheckBox* isaret(const QString& ad, const QString& baslik, QWidget* sahip) {
  auto* c = new QCheckBox(baslik, sahip);
  c->setObjectName(ad);
  return c;
}

// The last selected element, or nullptr.
const clsSaha* sonSecilen(const DizaynDeposu& depo) {
  // back() needs a non-empty list, so an empty selection is answered first. Callers have to test
  // the result for nullptr.
  return depo.colSecilenler.isEmpty() ? nullptr : depo.saha(depo.colSecilenler.back());
}

// Writes into every selected element, in selection order.
void secilenlereYaz(DizaynDeposu& depo, const std::function<void(clsSaha&)>& yaz) {
  // Walking the list through as_const keeps the range loop from detaching the shared list. A
  // selected number for which the store gives no element is passed over, and the rest are still
  // written.
  for (qint32 no : std::as_const(depo.colSecilenler))
    if (const clsSaha* e = depo.saha(no)) {
      // The element is read-only here, so the change goes into a copy, which SahaGuncelle then
      // takes. Fields that yaz leaves alone keep each element's own values.
      clsSaha kayit = *e;
      yaz(kayit);
      depo.SahaGuncelle(kayit);
    }
}

}  // namespace

// With the separator and 2 decimals this gives "#,##0.00"; without it and with 0 decimals it gives
// "0", with no point. frmFormatNumber::yukle reads the settings back from the leading "#" and the
// number of characters after the point, so both have to change together.
QString SayiFormati(bool binlikAyraci, int ondalik) {
  QString f = binlikAyraci ? QStringLiteral("#,##0") : QStringLiteral("0");
  if (ondalik > 0) f += u'.' + QString(ondalik, u'0');
  return f;
}

// ---- frmFormatNumber ----------------------------------------------------------------------------

frmFormatNumber::frmFormatNumber(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmFormatNumber"));
  setWindowTitle(QStringLiteral("Sayısal Alan Formatı"));
  setMinimumWidth(320);
  auto* ana = new QGridLayout(this);
  chkYaziIle_ = isaret(QStringLiteral("chkYaziIle"), QStringLiteral("Yazı İle"), this);
  chkAyrac_ = isaret(QStringLiteral("chkAyrac"), QStringLiteral("Binlik ayracı kullan ( , )"), this);
  txtOndalik_ = new QLineEdit(this);
  txtOndalik_->setObjectName(QStringLiteral("txtOndalik"));
  // One character is enough for the range 0 to 9 set on this box below.
  txtOndalik_->setMaxLength(1);
  txtOndalik_->setAlignment(Qt::AlignRight);
  txtOndalik_->setFixedWidth(40);
  chkSifirGosterme_ = isaret(QStringLiteral("chkSifirGosterme"), QStringLiteral("Sıfır İse Gösterme"), this);
  chkEksiGosterme_ = isaret(QStringLiteral("chkEksiGosterme"), QStringLiteral("Eksi Değerse Eksi İşaretini Gösterme"), this);
  ana->addWidget(chkYaziIle_, 0, 0, 1, 2);
  ana->addWidget(chkAyrac_, 1, 0, 1, 2);
  ana->addWidget(new QLabel(QStringLiteral("Ondalık Hane Sayısı"), this), 2, 0);
  ana->addWidget(txtOndalik_, 2, 1, Qt::AlignLeft);
  ana->addWidget(chkSifirGosterme_, 3, 0, 1, 2);
  ana->addWidget(chkEksiGosterme_, 4, 0, 1, 2);
  tamamIptal(this, ana, 5, 2, [this] { Tamam(); });
  TamSayiKutusu(txtOndalik_, 0, 9);
  // A number written in words has no picture, so ticking this box resets and locks the two picture
  // settings. Unticking unlocks them but does not bring back the earlier values.
  connect(chkYaziIle_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) {
      txtOndalik_->setText(QStringLiteral("0"));
      chkAyrac_->setChecked(false);
    }
    txtOndalik_->setEnabled(!on);
    chkAyrac_->setEnabled(!on);
  });
}

// The picture settings are reset first, because an element without a separator or a decimal point
// must not inherit what the controls held before.
void frmFormatNumber::yukle() {
  txtOndalik_->setText(QStringLiteral("0"));
  chkAyrac_->setChecked(false);
  chkYaziIle_->setChecked(false);
  const clsSaha* e = sonSecilen(depo_);
  if (!e) return;
  // This comes before the picture is read: ticking the box runs the toggled handler, which would
  // wipe a separator and decimal count that were already filled in.
  chkYaziIle_->setChecked(MGenel::NullToBoolean(e->bytYaziIle));
  chkSifirGosterme_->setChecked(MGenel::NullToBoolean(e->bytSifirGosterme));
  chkEksiGosterme_->setChecked(MGenel::NullToBoolean(e->bytEksiGosterme));
  // Only an element not written in words has a picture to read. For "#,##0.00" the first character
  // ticks the separator; the point is at index 5 of 8 characters, so 8 - 5 - 1 = 2 decimals.
  if (!e->bytYaziIle) {
    chkAyrac_->setChecked(e->txtOutputFormat.startsWith(u'#'));
    const qsizetype nokta = e->txtOutputFormat.indexOf(u'.');
    if (nokta >= 0) txtOndalik_->setText(QString::number(e->txtOutputFormat.size() - nokta - 1));
  }
}

void frmFormatNumber::Tamam() {
  const bool yaziIle = chkYaziIle_->isChecked();
  // In words mode the picture is emptied, matching the locked controls. Otherwise, an unticked
  // separator and "3" give "0.000".
  const QString format = yaziIle ? QString() : SayiFormati(chkAyrac_->isChecked(), txtOndalik_->text().toInt());  // empty: 0
  const int sifir = chkSifirGosterme_->isChecked() ? 1 : 0, eksi = chkEksiGosterme_->isChecked() ? 1 : 0;
  // All four fields are written together, so the whole selection ends up with the same number
  // format, including settings the user did not touch and that came from the last selected
  // element.
  secilenlereYaz(depo_, [&](clsSaha& e) {
    e.bytSifirGosterme = sifir;
    e.bytEksiGosterme = eksi;
    e.bytYaziIle = yaziIle ? 1 : 0;
    e.txtOutputFormat = format;
  });
  accept();
}

// ---- frmFormatDate ------------------------------------------------------------------------------

frmFormatDate::frmFormatDate(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmFormatDate"));
  setWindowTitle(QStringLiteral("Tarih Formatı"));
  setMinimumWidth(260);
  auto* ana = new QGridLayout(this);
  lstTarih_ = new QListWidget(this);
  lstTarih_->setObjectName(QStringLiteral("lstTarih"));
  // The row order is the stored code: bytTarihFormat is the row plus one, so "05-Nisan-2003" in
  // row 1 is saved as 2. Moving a line would change the meaning of saved designs; a new one also
  // needs the limit 3 in yukle and the height below.
  lstTarih_->addItems({QStringLiteral("05.04.2003"), QStringLiteral("05-Nisan-2003"), QStringLiteral("Nisan-2003")});
  // Room for exactly three rows, the frame on both sides and 4 spare pixels. The row height comes
  // from the first item, so the items must already be in the list.
  lstTarih_->setFixedHeight(lstTarih_->sizeHintForRow(0) * 3 + 2 * lstTarih_->frameWidth() + 4);
  ana->addWidget(new QLabel(QStringLiteral("Tarih formatını listeden seçiniz."), this), 0, 0);
  ana->addWidget(lstTarih_, 1, 0);
  tamamIptal(this, ana, 2, 1, [this] { Tamam(); });
}

void frmFormatDate::yukle() {
  const clsSaha* e = sonSecilen(depo_);
  // Codes 1 to 3 select rows 0 to 2. With nothing selected, or any other code, row -1 leaves the
  // list without a choice.
  lstTarih_->setCurrentRow(e && e->bytTarihFormat >= 1 && e->bytTarihFormat <= 3 ? e->bytTarihFormat - 1 : -1);
}

void frmFormatDate::Tamam() {
  const int kod = lstTarih_->currentRow() + 1;  // 0 when none is chosen
  // The 0 is written as well: pressing OK with no row chosen sets the code of every selected
  // element to 0, which yukle shows as no choice.
  secilenlereYaz(depo_, [kod](clsSaha& e) { e.bytTarihFormat = kod; });
  accept();
}

// ---- frmFormatFont ------------------------------------------------------------------------------

frmFormatFont::frmFormatFont(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmFormatFont"));
  setWindowTitle(QStringLiteral("Font Ayarları"));
  auto* ana = new QGridLayout(this);
  auto* yazi = new QGroupBox(QStringLiteral("Yazı Tipi"), this);
  auto* yd = new QGridLayout(yazi);
  txtFontName_ = new QLineEdit(yazi);
  txtFontName_->setObjectName(QStringLiteral("txtFontName"));
  txtFontName_->setMaxLength(50);
  lstFontName_ = new QListWidget(yazi);
  lstFontName_->setObjectName(QStringLiteral("lstFontName"));
  lstFontName_->setSortingEnabled(true);
  lstFontName_->setMinimumWidth(200);
  txtbytFontSize_ = new QLineEdit(yazi);
  txtbytFontSize_->setObjectName(QStringLiteral("txtbytFontSize"));
  txtbytFontSize_->setMaxLength(3);
  txtbytFontSize_->setAlignment(Qt::AlignRight);
  txtbytFontSize_->setFixedWidth(60);
  lstFontSize_ = new QListWidget(yazi);
  lstFontSize_->setObjectName(QStringLiteral("lstFontSize"));
  lstFontSize_->setFixedWidth(60);
  // These sizes are only suggestions. Tamam reads the text box, so a size such as 13 can be typed
  // although the list does not hold it.
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) lstFontSize_->addItem(QString::number(s));
  yd->addWidget(new QLabel(QStringLiteral("Yazı Tipi"), yazi), 0, 0);
  yd->addWidget(new QLabel(QStringLiteral("Boyut"), yazi), 0, 1);
  yd->addWidget(txtFontName_, 1, 0);
  yd->addWidget(txtbytFontSize_, 1, 1);
  yd->addWidget(lstFontName_, 2, 0);
  yd->addWidget(lstFontSize_, 2, 1);
  ana->addWidget(yazi, 0, 0, 3, 1);

  auto* stil = new QGroupBox(QStringLiteral("Stil"), this);
  auto* sd = new QVBoxLayout(stil);
  chkBold_ = isaret(QStringLiteral("chkBold"), QStringLiteral("Koyu"), stil);
  chkItalik_ = isaret(QStringLiteral("chkItalik"), QStringLiteral("Eğik"), stil);
  chkUnderline_ = isaret(QStringLiteral("chkUnderline"), QStringLiteral("Altı Çizili"), stil);
  for (QCheckBox* c : {chkBold_, chkItalik_, chkUnderline_}) sd->addWidget(c);
  ana->addWidget(stil, 0, 1);
  auto* hiza = new QGroupBox(QStringLiteral("Yatay Hizalama"), this);
  auto* hd = new QVBoxLayout(hiza);
  optLeft_ = new QRadioButton(QStringLiteral("Sola"), hiza);
  optLeft_->setObjectName(QStringLiteral("optLeft"));
  optCenter_ = new QRadioButton(QStringLiteral("Ortala"), hiza);
  optCenter_->setObjectName(QStringLiteral("optCenter"));
  optRight_ = new QRadioButton(QStringLiteral("Sağa"), hiza);
  optRight_->setObjectName(QStringLiteral("optRight"));
  auto* grup = new QButtonGroup(hiza);  // lets the loading choose none
  for (QRadioButton* o : {optLeft_, optCenter_, optRight_}) {
    grup->addButton(o);
    hd->addWidget(o);
  }
  ana->addWidget(hiza, 1, 1);
  auto* cerceve = new QGroupBox(QStringLiteral("Çerçeve"), this);
  auto* cd = new QGridLayout(cerceve);
  chkUst_ = isaret(QStringLiteral("chkUst"), QStringLiteral("Üst"), cerceve);
  chkAlt_ = isaret(QStringLiteral("chkAlt"), QStringLiteral("Alt"), cerceve);
  chkSol_ = isaret(QStringLiteral("chkSol"), QStringLiteral("Sol"), cerceve);
  chkSag_ = isaret(QStringLiteral("chkSag"), QStringLiteral("Sağ"), cerceve);
  cd->addWidget(chkUst_, 0, 0);
  cd->addWidget(chkAlt_, 0, 1);
  cd->addWidget(chkSol_, 1, 0);
  cd->addWidget(chkSag_, 1, 1);
  ana->addWidget(cerceve, 2, 1);
  tamamIptal(this, ana, 3, 2, [this] { Tamam(); });

  TamSayiKutusu(txtbytFontSize_, 1, 255);
  // The two text boxes hold the values and the lists only mirror them. A click on a list writes
  // its text into the box, whose textChanged handler then selects the matching row.
  connect(lstFontName_, &QListWidget::itemClicked, this, [this](QListWidgetItem* o) { txtFontName_->setText(o->text()); });
  connect(lstFontSize_, &QListWidget::itemClicked, this, [this](QListWidgetItem* o) { txtbytFontSize_->setText(o->text()); });
  connect(txtFontName_, &QLineEdit::textChanged, this, [this](const QString& ad) {
    // Silences the list's own signals while its row follows the typed text; the selection itself
    // still changes.
    QSignalBlocker b(lstFontName_);
    const QList<QListWidgetItem*> l = lstFontName_->findItems(ad, Qt::MatchFixedString);  // without regard to case
    if (l.isEmpty()) lstFontName_->setCurrentRow(-1);
    else lstFontName_->setCurrentItem(l.front());
  });
  connect(txtbytFontSize_, &QLineEdit::textChanged, this, [this](const QString& boy) {
    QSignalBlocker b(lstFontSize_);
    // The size must match as a whole text: "1" selects nothing, while "12" selects its row.
    // Without a match the row is cleared, so the list does not show a size the box no longer
    // holds.
    const QList<QListWidgetItem*> l = lstFontSize_->findItems(boy, Qt::MatchExactly);
    if (l.isEmpty()) lstFontSize_->setCurrentRow(-1);
    else lstFontSize_->setCurrentItem(l.front());
  });
}

void frmFormatFont::yukle() {
  lstFontName_->clear();
  // The families must be in the list before the name is set below, since the textChanged handler
  // looks for the matching row at that moment.
  lstFontName_->addItems(QFontDatabase::families());
  for (QCheckBox* c : {chkBold_, chkItalik_, chkUnderline_, chkUst_, chkAlt_, chkSol_, chkSag_}) c->setChecked(false);
  for (QRadioButton* o : {optLeft_, optCenter_, optRight_}) o->setChecked(false);
  const clsSaha* e = sonSecilen(depo_);
  if (!e) return;
  txtFontName_->setText(e->txtFontName);
  txtbytFontSize_->setText(QString::number(e->bytFontSize));
  chkBold_->setChecked(MGenel::NullToBoolean(e->bytFontBold));
  chkItalik_->setChecked(MGenel::NullToBoolean(e->bytFontItalic));
  chkUnderline_->setChecked(MGenel::NullToBoolean(e->bytFontUnderline));
  // The codes do not follow the order on the screen: 0 is left, 1 is right and 2 is centre. Tamam
  // uses the same mapping in reverse. Another code ticks none of the three.
  if (e->bytAlignment == 0) optLeft_->setChecked(true);
  else if (e->bytAlignment == 1) optRight_->setChecked(true);
  else if (e->bytAlignment == 2) optCenter_->setChecked(true);
  chkUst_->setChecked(MGenel::NullToBoolean(e->bytBorderTop));
  chkAlt_->setChecked(MGenel::NullToBoolean(e->bytBorderBottom));
  chkSol_->setChecked(MGenel::NullToBoolean(e->bytBorderLeft));
  chkSag_->setChecked(MGenel::NullToBoolean(e->bytBorderRight));
}

void frmFormatFont::Tamam() {
  const QString ad = txtFontName_->text().trimmed();
  // An empty or unreadable size becomes 0, which the range check below rejects.
  const int boy = txtbytFontSize_->text().toInt();
  // -1 stands for no alignment chosen and leaves each element's alignment as it is.
  const int hiza = optLeft_->isChecked() ? 0 : optRight_->isChecked() ? 1 : optCenter_->isChecked() ? 2 : -1;
  auto bayrak = [](const QCheckBox* c) { return c->isChecked() ? 1 : 0; };
  secilenlereYaz(depo_, [&](clsSaha& e) {
    // An empty name or size leaves the element's own.
    if (!ad.isEmpty()) e.txtFontName = ad;
    // The range matches the limits given to the box: 300 would be skipped and the element would
    // keep its size, while the other settings are still written.
    if (boy >= 1 && boy <= 255) e.bytFontSize = boy;
    // Unlike name, size and alignment, the style and border boxes have no "leave as it is" state.
    // They start from the last selected element, so OK gives its flags to the whole selection
    // unless the user changes them.
    e.bytFontBold = bayrak(chkBold_);
    e.bytFontItalic = bayrak(chkItalik_);
    e.bytFontUnderline = bayrak(chkUnderline_);
    if (hiza >= 0) e.bytAlignment = hiza;
    e.bytBorderTop = bayrak(chkUst_);
    e.bytBorderBottom = bayrak(chkAlt_);
    e.bytBorderLeft = bayrak(chkSol_);
    e.bytBorderRight = bayrak(chkSag_);
  });
  // Runs once, after the last element is written, so that a redraw sees the finished state. The
  // test is needed because calling an empty std::function throws.
  if (degisti) degisti();
  accept();
}

// ---- frmMetinEkle -------------------------------------------------------------------------------

frmMetinEkle::frmMetinEkle(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmMetinEkle"));
  setWindowTitle(QStringLiteral("Metin Ekle"));
  auto* ana = new QGridLayout(this);
  txttxtMetin_ = new QLineEdit(this);
  txttxtMetin_->setObjectName(QStringLiteral("txttxtMetin"));
  txttxtMetin_->setMaxLength(100);
  txttxtMetin_->setMinimumWidth(320);
  ana->addWidget(new QLabel(QStringLiteral("Metin"), this), 0, 0);
  ana->addWidget(txttxtMetin_, 0, 1);
  tamamIptal(this, ana, 1, 2, [this] { Tamam(); });
}

void frmMetinEkle::Tamam() {
  const QString metin = txttxtMetin_->text();
  // Adding creates no element here: the text goes to the callback, and without one it is dropped.
  // The callback runs before accept, while the dialog is still open.
  if (bytIslem == 0) {
    if (metinYerlestir) metinYerlestir(metin);
  } else {
    // The loop takes references, so the text is changed directly in the store, without
    // SahaGuncelle. Only the first entry with the number is changed.
    for (clsMetin& m : depo_.colMetinler)
      if (m.lngDizaynSahaNo == lngSahaNo) {
        m.txtMetin = metin;
        break;
      }
    // Called after the store holds the new text, so the receiver can read it there by number. It
    // also runs when no entry matched.
    if (metinDegisti) metinDegisti(lngSahaNo);
  }
  accept();
}

}  // namespace Dizayn
