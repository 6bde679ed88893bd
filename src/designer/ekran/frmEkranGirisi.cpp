/*
 * Edits the screen inputs of the store, colEkranGirisleri, in place. The combo holds bare names,
 * so each step finds its record again by name. A change of the combo's index runs girisSecildi,
 * which fills the fields and decides whether the record may be changed. Kaydet updates the
 * selected input, or adds one while nothing is selected, as after Yeni; Sil removes one after
 * looking for its uses. Both then refill the list and call degisti. The constructor builds just
 * the widgets, so yukle has to fill them.
 */
#include "designer/ekran/frmEkranGirisi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "designer/DizaynDeposu.h"
#include "designer/DizaynDurumu.h"
#include "designer/ekran/Kutular.h"
#include "platform/db/DbError.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::ui::Icon;

namespace {

// Compares case-sensitively and returns null when no input has the name. The pointer leads into
// the list, so it holds only until the list changes.
const clsEkranGirisi* adiyla(const QList<clsEkranGirisi>& l, const QString& ad) {
  for (const clsEkranGirisi& g : l)
    if (g.txtAd == ad) return &g;
  return nullptr;
}

// The type is compared with the number, since a catalogue field or another formula may carry the
// same number.
bool formuldeKullaniliyor(const DizaynDeposu& depo, qint32 no) {
  for (const clsFormulDetay& t : depo.colFormulDetaylari)
    if (t.bytTip == EkranGirisiOgesi && t.no() == no) return true;
  return false;
}

}  // namespace

frmEkranGirisi::frmEkranGirisi(DizaynDeposu& depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmEkranGirisi"));
  setWindowTitle(QStringLiteral("Ekrandan Girilecek Bilgi Tanımlama"));
  auto* ana = new QGridLayout(this);
  cmbMevcutEkranSahalari_ = new QComboBox(this);
  cmbMevcutEkranSahalari_->setObjectName(QStringLiteral("cmbMevcutEkranSahalari"));
  cmbMevcutEkranSahalari_->setMinimumWidth(320);
  txtAd_ = new QLineEdit(this);
  txtAd_->setObjectName(QStringLiteral("txtAd"));
  txtAd_->setMaxLength(50);
  cmbTip_ = new QComboBox(this);
  cmbTip_->setObjectName(QStringLiteral("cmbTip"));
  // The order is the stored code: Kaydet writes the index itself as bytTip, 0 for a number and 1
  // for text.
  cmbTip_->addItems({QStringLiteral("Sayısal"), QStringLiteral("Metin")});
  ana->addWidget(new QLabel(QStringLiteral("Mevcut Sahalar"), this), 0, 0);
  ana->addWidget(cmbMevcutEkranSahalari_, 0, 1);
  ana->addWidget(new QLabel(QStringLiteral("Saha Adı"), this), 1, 0);
  ana->addWidget(txtAd_, 1, 1);
  ana->addWidget(new QLabel(QStringLiteral("Bilgi Tipi"), this), 2, 0);
  ana->addWidget(cmbTip_, 2, 1, Qt::AlignLeft);
  auto* dugmeler = new QHBoxLayout;
  QPushButton* yeni = mvx::ui::namedButton(this, QStringLiteral("cmdYeni"), QStringLiteral("&Ekle"));
  cmdSil_ = mvx::ui::namedButton(this, QStringLiteral("cmdSil"), QStringLiteral("&Sil"));
  cmdTamam_ = mvx::ui::namedButton(this, QStringLiteral("cmdTamam"), QStringLiteral("&Kaydet"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("cmdVazgec"), QStringLiteral("&Çıkış"));
  // Without auto-default these buttons can't take over Enter, which stays with cmdTamam_.
  for (QPushButton* b : {yeni, cmdSil_, cikis}) b->setAutoDefault(false);
  cmdTamam_->setDefault(true);
  dugmeler->addWidget(yeni);
  dugmeler->addWidget(cmdSil_);
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdTamam_);
  dugmeler->addWidget(cikis);
  ana->addLayout(dugmeler, 3, 0, 1, 2);

  // Fires for selections made in code as well, and listeyiDoldur, Yeni and Sil rely on that to
  // refresh the fields.
  connect(cmbMevcutEkranSahalari_, &QComboBox::currentIndexChanged, this, [this](int i) { girisSecildi(i); });
  connect(yeni, &QPushButton::clicked, this, [this] { Yeni(); });
  connect(cmdSil_, &QPushButton::clicked, this, [this] { Sil(); });
  connect(cmdTamam_, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QDialog::reject);  // Esc does the same
}

void frmEkranGirisi::yukle() {
  cmbTip_->setCurrentIndex(0);
  txtAd_->clear();
  listeyiDoldur();
}

void frmEkranGirisi::listeyiDoldur() {
  // Blocked because the first addItem selects row 0 by itself, which would run girisSecildi on a
  // half-filled list.
  QSignalBlocker b(cmbMevcutEkranSahalari_);
  cmbMevcutEkranSahalari_->clear();
  for (const clsEkranGirisi& g : std::as_const(depo_.colEkranGirisleri)) cmbMevcutEkranSahalari_->addItem(g.txtAd);
  b.unblock();
  // Going to -1 first makes the step to 0 a real change, so the signal comes. An empty list is at
  // -1 already and sends none, hence the direct call below.
  cmbMevcutEkranSahalari_->setCurrentIndex(-1);
  if (cmbMevcutEkranSahalari_->count() > 0) cmbMevcutEkranSahalari_->setCurrentIndex(0);
  else girisSecildi(-1);
}

void frmEkranGirisi::girisSecildi(int sira) {
  txtAd_->clear();
  bool yazilabilir = true;
  if (sira >= 0) {
    txtAd_->setText(cmbMevcutEkranSahalari_->itemText(sira));
    if (const clsEkranGirisi* g = adiyla(depo_.colEkranGirisleri, txtAd_->text())) {
      cmbTip_->setCurrentIndex(g->bytTip == 1 ? 1 : 0);
      // The template's own inputs are shown but kept as they are.
      yazilabilir = g->lngSiraNo > kStandartSinir;
    }
  }
  cmdTamam_->setEnabled(yazilabilir);
  cmdSil_->setEnabled(yazilabilir);
}

// Dropping the selection is what makes the next Kaydet add a record. The combo stays disabled
// until Kaydet succeeds or the entry is cancelled.
void frmEkranGirisi::Yeni() {
  cmbMevcutEkranSahalari_->setCurrentIndex(-1);
  cmbMevcutEkranSahalari_->setEnabled(false);
  cmbTip_->setCurrentIndex(-1);
  txtAd_->clear();
  // This caption doubles as the mode flag: Sil compares it to tell a cancel from a delete.
  cmdSil_->setText(QStringLiteral("&Vazgeç"));
  txtAd_->setFocus();
}

void frmEkranGirisi::uyari(const QString& metin, const QString& baslik, QWidget* odak) {
  kutu(metin, baslik, Icon::Warning, this);
  if (odak) odak->setFocus();
}

void frmEkranGirisi::Kaydet() {
  txtAd_->setText(txtAd_->text().trimmed());
  const QString ad = txtAd_->text();
  if (ad.isEmpty()) return uyari(QStringLiteral("Lütfen Saha Adını giriniz."), QStringLiteral("Eksik Bilgi"), txtAd_);
  if (cmbTip_->currentIndex() < 0) return uyari(QStringLiteral("Lütfen Bilgi Tipini giriniz."), QStringLiteral("Eksik Bilgi"), cmbTip_);
  const int secilen = cmbMevcutEkranSahalari_->currentIndex();
  const QString secilenAd = secilen >= 0 ? cmbMevcutEkranSahalari_->itemText(secilen) : QString();
  // An unchanged name is the record's own and passes. With nothing selected secilenAd is empty, so
  // a new name is always checked.
  if (ad != secilenAd && adiyla(depo_.colEkranGirisleri, ad))
    return uyari(QStringLiteral("Bu isimde bir saha mevcuttur,başka bir isim veriniz."), QStringLiteral("Tekrarlı Bilgi"), txtAd_);
  const int tip = cmbTip_->currentIndex();
  if (secilen >= 0) {
    clsEkranGirisi* g = nullptr;
    for (clsEkranGirisi& e : depo_.colEkranGirisleri)
      if (e.txtAd == secilenAd) {
        g = &e;
        break;
      }
    if (!g) return;
    // Formulas take numeric inputs as operands, so one in use must not turn into text. The other
    // direction, text to number, needs no check.
    if (g->bytTip == 0 && tip == 1 && formuldeKullaniliyor(depo_, g->lngSiraNo))
      return uyari(QStringLiteral("Bu saha formüllerde kullanılıyor. Bilgi tipi 'Sayısal' olmalıdır,değiştirilemez."),
                   QStringLiteral("Bilgi tipi değiştirilemez"), nullptr);
    // The elements that place it show the new name: their captions come from this record.
    g->txtAd = ad;
    g->bytTip = tip;
  } else {
    qint32 no = kStandartSinir;
    try {
      // The list may hold inputs that are not stored yet, so both sources count: a stored highest
      // of 5004 and a listed 5006 give 5007.
      if (const auto enBuyuk = depo_.KayitliEnBuyukEkranGirisNo(kIlkKullaniciNo)) no = *enBuyuk;
    } catch (const mvx::db::DbError& e) {
      kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
      return;
    }
    for (const clsEkranGirisi& e : std::as_const(depo_.colEkranGirisleri)) no = qMax(no, e.lngSiraNo);
    depo_.colEkranGirisleri << clsEkranGirisi{no + 1, ad, tip, QString()};
  }
  listeyiDoldur();
  // The refill has just selected row 0 and overwritten the fields, so the saved record is selected
  // again by the name kept in ad.
  cmbMevcutEkranSahalari_->setCurrentIndex(cmbMevcutEkranSahalari_->findText(ad, Qt::MatchExactly | Qt::MatchCaseSensitive));
  cmbMevcutEkranSahalari_->setEnabled(true);
  cmdSil_->setText(QStringLiteral("&Sahayı Sil"));
  if (degisti) degisti();
  kutu(QStringLiteral("Kayıt işlemi başarı ile tamamlandı."), QStringLiteral("Kayıt İşlemi"), Icon::Information, this);
}

void frmEkranGirisi::Sil() {
  if (cmdSil_->text() == QStringLiteral("&Vazgeç")) {
    cmdSil_->setText(QStringLiteral("&Sahayı Sil"));
    cmbMevcutEkranSahalari_->setEnabled(true);
    // Passing through -1 again forces the change signal that reloads the first input.
    cmbMevcutEkranSahalari_->setCurrentIndex(-1);
    if (cmbMevcutEkranSahalari_->count() > 0) cmbMevcutEkranSahalari_->setCurrentIndex(0);
    return;
  }
  const int secilen = cmbMevcutEkranSahalari_->currentIndex();
  if (secilen < 0) return;
  const QString ad = cmbMevcutEkranSahalari_->itemText(secilen);
  int yer = -1;
  for (int i = 0; i < depo_.colEkranGirisleri.size() && yer < 0; ++i)
    if (depo_.colEkranGirisleri[i].txtAd == ad) yer = i;
  if (yer < 0) return;
  const qint32 no = depo_.colEkranGirisleri[yer].lngSiraNo;
  const QString baslik = QStringLiteral("Bu saha kullanılıyor,silinemez.");
  // Elements marked as deleted no longer hold the input.
  for (const auto& [sahaNo, e] : depo_.colSahalar)
    if (!e.bytSilindi && e.bytTip == EkranGirisi && e.lngSahaNo == no)
      return uyari(QStringLiteral("Silinmek istenen saha önce rapordan çıkarılmalıdır."), baslik, nullptr);
  // The other designs are looked up in the database. If that fails, the uses are unknown and
  // nothing is removed.
  try {
    if (depo_.BaskaDizayndaKullaniliyor(dizaynDurumu().AktifDizaynNo, no, int(EkranGirisi)))
      return uyari(QStringLiteral("Silinmek istenen saha başka raporlarda kullanılmaktadır."), baslik, nullptr);
  } catch (const mvx::db::DbError& e) {
    kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
    return;
  }
  if (formuldeKullaniliyor(depo_, no))
    return uyari(QStringLiteral("Silinmek istenen saha önce formüllerden çıkarılmalıdır."), baslik, nullptr);
  depo_.colEkranGirisleri.removeAt(yer);
  txtAd_->clear();
  listeyiDoldur();
  // Selects the record that moved up into the gap: of three rows, deleting row 1 selects the
  // former row 2. After deleting the last row, row 0 stays selected.
  if (secilen < cmbMevcutEkranSahalari_->count()) cmbMevcutEkranSahalari_->setCurrentIndex(secilen);
  if (degisti) degisti();
  kutu(QStringLiteral("Silme işlemi başarı ile tamamlandı."), QStringLiteral("Silme İşlemi"), Icon::Information, this);
}

}  // namespace Dizayn
