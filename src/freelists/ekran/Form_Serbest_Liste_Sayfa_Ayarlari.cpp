/*
 * Collects the print settings of a free list and carries them to the preview. On opening, the form
 * shows defaults, lays the stored settings over them and sets today's date; ozellikleriGoster and
 * ozellikler translate between the controls and the settings record. "Hazırla" stores the record,
 * turns it into engine settings, asks through the second dialog what to do when the table is too
 * wide, tries the result on an engine and then opens the preview. The list is held by reference
 * throughout and must outlive the form.
 */
#include "freelists/ekran/Form_Serbest_Liste_Sayfa_Ayarlari.h"

#include "freelists/SerbestListeAyarlari.h"
#include "freelists/ekran/Form_Serbest_Liste.h"
#include "platform/db/DbError.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace mvx::serbest;
namespace ui = mvx::ui;

namespace {

// A margin box: digits and one decimal comma; other keys beep.
class KenarSuzgeci : public QObject {
 public:
  using QObject::QObject;
  // Returning true swallows the key, false lets the box handle it. Keys without text, such as the
  // arrows, pass, as do editing keys and Ctrl combinations, so that moving, deleting and shortcuts
  // go on working.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    auto* kutu = qobject_cast<QLineEdit*>(o);
    if (!kutu || k->text().isEmpty() || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return ||
        k->key() == Qt::Key_Enter || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ||
        (k->modifiers() & Qt::ControlModifier))
      return false;
    const QChar c = k->text().at(0);
    QString kalan = kutu->text();
    // Typing replaces the selection, so the new character is judged against what will remain. With
    // "12,5" fully selected the remainder is empty, and the old comma does not count against a new
    // one.
    if (kutu->hasSelectedText()) kalan.remove(kutu->selectionStart(), kutu->selectedText().size());
    if (kenarKarakteriKabul(kalan, c)) return false;
    QApplication::beep();
    return true;
  }
};

QCheckBox* kutu(QWidget* sahip, const char* ad, const QString& yazi, bool isaretli) {
  auto* c = new QCheckBox(yazi, sahip);
  c->setObjectName(QString::fromLatin1(ad));
  c->setChecked(isaretli);
  return c;
}

// The limit enCok holds for text set by code too: QLineEdit cuts a longer stored value to this
// length.
QLineEdit* metin(QWidget* sahip, const char* ad, int enCok) {
  auto* m = new QLineEdit(sahip);
  m->setObjectName(QString::fromLatin1(ad));
  m->setMaxLength(enCok);
  return m;
}

}  // namespace

// The controls are created first, then laid out, connected and filled. This order matters, because
// filling them sends signals whose slots use other controls.
Form_Serbest_Liste_Sayfa_Ayarlari::Form_Serbest_Liste_Sayfa_Ayarlari(QWidget* parent, const Listeleme& liste,
                                                                     const SerbestListeDeposu* depo,
                                                                     const QString& listeAdi)
    : QDialog(parent), liste_(liste), depo_(depo), listeAdi_(listeAdi) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("Sayfa Ayarları"));

  Txt_Ust_Baslik_ = metin(this, "Txt_Ust_Baslik", kUstBaslikUzunlugu);
  Txt_Alt_Baslik_ = metin(this, "Txt_Alt_Baslik", kUstBaslikUzunlugu);
  Chk_Ust_Baslik_Her_Sayfaya_ = kutu(this, "Chk_Ust_Baslik_Her_Sayfaya", QStringLiteral("Her Sayfaya"), false);
  Chk_Alt_Baslik_Her_Sayfaya_ = kutu(this, "Chk_Alt_Baslik_Her_Sayfaya", QStringLiteral("Her Sayfaya"), false);
  Txt_Tarih_ = new ui::MaskedDateEdit(this);
  Txt_Tarih_->setObjectName(QStringLiteral("Txt_Tarih"));
  Chk_Tarih_Her_Sayfaya_ = kutu(this, "Chk_Tarih_Her_Sayfaya", QStringLiteral("Her Sayfaya"), false);
  Txt_Sol_Bosluk_ = metin(this, "Txt_Sol_Bosluk", kKenarUzunlugu);
  Txt_Sag_Bosluk_ = metin(this, "Txt_Sag_Bosluk", kKenarUzunlugu);
  Txt_Ust_Bosluk_ = metin(this, "Txt_Ust_Bosluk", kKenarUzunlugu);
  Txt_Alt_Bosluk_ = metin(this, "Txt_Alt_Bosluk", kKenarUzunlugu);
  Cmb_Kagit_Turu_ = new QComboBox(this);
  Cmb_Kagit_Turu_->setObjectName(QStringLiteral("Cmb_Kagit_Turu"));
  Chk_Baslik_ = kutu(this, "Chk_Baslik", QStringLiteral("Liste Başlıkları Kullanılsın."), true);
  Chk_Liste_Basligi_Her_Sayfaya_ = kutu(this, "Chk_Liste_Basligi_Her_Sayfaya", QStringLiteral("Her Sayfaya"), false);
  Chk_Sira_Numarasi_ = kutu(this, "Chk_Sira_Numarasi", QStringLiteral("Sıra Numarası Verilsin."), true);
  Chk_Ortala_ = kutu(this, "Chk_Ortala", QStringLiteral("Çizelge Ortalansın."), false);
  Chk_Sayfa_No_ = kutu(this, "Chk_Sayfa_No", QStringLiteral("Sayfa Numarası Var"), true);
  Chk_Sayfa_No_Ust_ = kutu(this, "Chk_Sayfa_No_Ust", QStringLiteral("Üst"), true);
  Chk_Sayfa_No_Alt_ = kutu(this, "Chk_Sayfa_No_Alt", QStringLiteral("Alt"), false);
  // These three line options are not in the record ozellikler collects, so they start ticked at
  // each opening and are handed to sayfaAyari separately.
  Chk_Dikey_Cizgiler_ = kutu(this, "Chk_Dikey_Cizgiler", QStringLiteral("Dikey Çizgiler"), true);
  Chk_Yatay_Cizgiler_ = kutu(this, "Chk_Yatay_Cizgiler", QStringLiteral("Yatay Çizgiler"), true);
  Chk_Cerceve_ = kutu(this, "Chk_Cerceve", QStringLiteral("Çerçeve"), true);
  Cmd_Hazirla_ = new QPushButton(QStringLiteral("&Hazırla"), this);
  Cmd_Hazirla_->setObjectName(QStringLiteral("Cmd_Hazirla"));
  Cmd_Hazirla_->setAutoDefault(false);

  auto* izgara = new QGridLayout;
  int r = 0;
  // Adds one row of label, field and optional side box; r is captured by reference, so consecutive
  // calls move down the grid.
  auto satir = [&](const QString& etiket, QWidget* alan, QWidget* yan) {
    izgara->addWidget(new QLabel(etiket, this), r, 0);
    izgara->addWidget(alan, r, 1);
    if (yan) izgara->addWidget(yan, r, 2);
    ++r;
  };
  satir(QStringLiteral("Üst Başlık"), Txt_Ust_Baslik_, Chk_Ust_Baslik_Her_Sayfaya_);
  satir(QStringLiteral("Alt Başlık"), Txt_Alt_Baslik_, Chk_Alt_Baslik_Her_Sayfaya_);
  satir(QStringLiteral("Tarih"), Txt_Tarih_, Chk_Tarih_Her_Sayfaya_);
  izgara->setColumnStretch(1, 1);

  auto* bosluklar = new QGridLayout;
  int i = 0;
  for (auto [etiket, kutuAlani] : {std::pair{QStringLiteral("Sol Boşluk"), Txt_Sol_Bosluk_},
                                   std::pair{QStringLiteral("Sağ Boşluk"), Txt_Sag_Bosluk_},
                                   std::pair{QStringLiteral("Üst Boşluk"), Txt_Ust_Bosluk_},
                                   std::pair{QStringLiteral("Alt Boşluk"), Txt_Alt_Bosluk_}}) {
    // Two margins share a row, each taking three columns for label, box and unit. The fourth one,
    // i = 3, lands in row 1, columns 3 to 5.
    bosluklar->addWidget(new QLabel(etiket, this), i / 2, (i % 2) * 3);
    bosluklar->addWidget(kutuAlani, i / 2, (i % 2) * 3 + 1);
    bosluklar->addWidget(new QLabel(QStringLiteral("mm."), this), i / 2, (i % 2) * 3 + 2);
    // The filter is a child of its box and is deleted with it.
    kutuAlani->installEventFilter(new KenarSuzgeci(kutuAlani));
    // Kontrol switches Cmd_Hazirla_, so that button must exist before these boxes get their first
    // text.
    connect(kutuAlani, &QLineEdit::textChanged, this, &Form_Serbest_Liste_Sayfa_Ayarlari::Kontrol);
    ++i;
  }
  // Row 2 is the first one free below the two rows of margins.
  bosluklar->addWidget(new QLabel(QStringLiteral("Kağıt Türü"), this), 2, 0);
  bosluklar->addWidget(Cmb_Kagit_Turu_, 2, 1, 1, 2);

  auto* secenekler = new QGridLayout;
  secenekler->addWidget(Chk_Baslik_, 0, 0);
  secenekler->addWidget(Chk_Liste_Basligi_Her_Sayfaya_, 0, 1);
  secenekler->addWidget(Chk_Sira_Numarasi_, 1, 0);
  secenekler->addWidget(Chk_Ortala_, 2, 0);
  secenekler->addWidget(Chk_Sayfa_No_, 3, 0);
  auto* ustAlt = new QHBoxLayout;
  ustAlt->addWidget(Chk_Sayfa_No_Ust_);
  ustAlt->addWidget(Chk_Sayfa_No_Alt_);
  secenekler->addLayout(ustAlt, 3, 1);

  auto* cizgiler = new QGroupBox(QStringLiteral("Çizgi Ayarları"), this);
  cizgiler->setObjectName(QStringLiteral("Frame_Cizgi"));
  auto* c = new QVBoxLayout(cizgiler);
  for (QCheckBox* b : {Chk_Dikey_Cizgiler_, Chk_Yatay_Cizgiler_, Chk_Cerceve_}) c->addWidget(b);

  auto* alt = new QHBoxLayout;
  alt->addLayout(secenekler, 1);
  alt->addWidget(cizgiler);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Hazirla_);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(izgara);
  ana->addLayout(bosluklar);
  ana->addLayout(alt);
  ana->addLayout(dugmeler);

  davranis_ = new ui::FormBehavior(this);
  connect(Chk_Baslik_, &QCheckBox::toggled, this, &Form_Serbest_Liste_Sayfa_Ayarlari::bagimlilar);
  connect(Chk_Sayfa_No_, &QCheckBox::toggled, this, &Form_Serbest_Liste_Sayfa_Ayarlari::bagimlilar);
  connect(Cmd_Hazirla_, &QPushButton::clicked, this, &Form_Serbest_Liste_Sayfa_Ayarlari::Cmd_Hazirla_Click);

  // Opening: the defaults, then the list's stored settings, then today's date.
  Cmb_Kagit_Turu_->addItems(kagitTurleri());
  // The paper box is filled by now; ozellikleriGoster picks the paper by its name and would find
  // nothing in an empty box.
  ozellikleriGoster(DokumOzellikleri{});
  Liste_Dokum_Ozellikleri_Oku(listeAdi_);
  // The record holds just the "each page" tick for the date, not the date itself, so it starts at
  // today whatever was stored.
  Txt_Tarih_->setDate(QDate::currentDate());
  // With the title selected, the first typed character replaces the stored one.
  Txt_Ust_Baslik_->selectAll();
  bagimlilar();
  // textChanged is sent only for a real change, so the button's first state cannot be left to the
  // signals.
  Kontrol();
}

// Disabling leaves the ticks as they are: a dependent box keeps its value, and ozellikler still
// reports it, while its main option is off.
void Form_Serbest_Liste_Sayfa_Ayarlari::bagimlilar() {
  Chk_Liste_Basligi_Her_Sayfaya_->setEnabled(Chk_Baslik_->isChecked());
  Chk_Sayfa_No_Ust_->setEnabled(Chk_Sayfa_No_->isChecked());
  Chk_Sayfa_No_Alt_->setEnabled(Chk_Sayfa_No_->isChecked());
}

// Counterpart of ozellikler: a field added to one must be added to the other, or it would be lost
// on loading or on saving.
void Form_Serbest_Liste_Sayfa_Ayarlari::ozellikleriGoster(const DokumOzellikleri& o) {
  Txt_Ust_Baslik_->setText(o.ustBaslik);
  Chk_Ust_Baslik_Her_Sayfaya_->setChecked(o.ustBaslikHerSayfaya);
  Txt_Alt_Baslik_->setText(o.altBaslik);
  Chk_Alt_Baslik_Her_Sayfaya_->setChecked(o.altBaslikHerSayfaya);
  Chk_Tarih_Her_Sayfaya_->setChecked(o.tarihHerSayfaya);
  Txt_Sol_Bosluk_->setText(o.solBosluk);
  Txt_Sag_Bosluk_->setText(o.sagBosluk);
  Txt_Ust_Bosluk_->setText(o.ustBosluk);
  Txt_Alt_Bosluk_->setText(o.altBosluk);
  Chk_Ortala_->setChecked(o.cizelgeOrtalansin);
  Chk_Sira_Numarasi_->setChecked(o.siraNoVerilsin);
  Chk_Baslik_->setChecked(o.listeBasliklariKullanilsin);
  Chk_Liste_Basligi_Her_Sayfaya_->setChecked(o.listeBasliklariHerSayfaya);
  Chk_Sayfa_No_->setChecked(o.sayfaNoVar);
  Chk_Sayfa_No_Ust_->setChecked(o.ustSayfaNoVar);
  Chk_Sayfa_No_Alt_->setChecked(o.altSayfaNoVar);
  // The record holds a paper code and the box shows names, hence the conversion. A name not in the
  // box leaves the selection as it was.
  const int i = Cmb_Kagit_Turu_->findText(kagitAdi(o.kagitTuru));
  if (i >= 0) Cmb_Kagit_Turu_->setCurrentIndex(i);
  // setChecked sends toggled only when the state changes, so the dependent boxes are brought up to
  // date here in any case.
  bagimlilar();
}

// Margins are passed on as typed text; whether they are usable is left to hazirlanabilir. The
// paper name is turned back into its code.
DokumOzellikleri Form_Serbest_Liste_Sayfa_Ayarlari::ozellikler() const {
  DokumOzellikleri o;
  o.ustBaslik = Txt_Ust_Baslik_->text();
  o.ustBaslikHerSayfaya = Chk_Ust_Baslik_Her_Sayfaya_->isChecked();
  o.altBaslik = Txt_Alt_Baslik_->text();
  o.altBaslikHerSayfaya = Chk_Alt_Baslik_Her_Sayfaya_->isChecked();
  o.tarihHerSayfaya = Chk_Tarih_Her_Sayfaya_->isChecked();
  o.solBosluk = Txt_Sol_Bosluk_->text();
  o.sagBosluk = Txt_Sag_Bosluk_->text();
  o.ustBosluk = Txt_Ust_Bosluk_->text();
  o.altBosluk = Txt_Alt_Bosluk_->text();
  o.cizelgeOrtalansin = Chk_Ortala_->isChecked();
  o.siraNoVerilsin = Chk_Sira_Numarasi_->isChecked();
  o.listeBasliklariKullanilsin = Chk_Baslik_->isChecked();
  o.listeBasliklariHerSayfaya = Chk_Liste_Basligi_Her_Sayfaya_->isChecked();
  o.sayfaNoVar = Chk_Sayfa_No_->isChecked();
  o.ustSayfaNoVar = Chk_Sayfa_No_Ust_->isChecked();
  o.altSayfaNoVar = Chk_Sayfa_No_Alt_->isChecked();
  o.kagitTuru = kagitKodu(Cmb_Kagit_Turu_->currentText());
  return o;
}

// Without a store, with a blank name or with no stored record, the values already shown stay. A
// database error is reported, and the form remains usable with those values.
void Form_Serbest_Liste_Sayfa_Ayarlari::Liste_Dokum_Ozellikleri_Oku(const QString& ad) {
  if (!depo_ || ad.trimmed().isEmpty()) return;
  try {
    if (const auto o = depo_->dokumOzellikleriOku(ad)) ozellikleriGoster(*o);
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
  }
}

// Having nowhere to store counts as success, since the result decides whether Cmd_Hazirla_Click
// goes on. The store returns a message on refusal and nothing on success.
bool Form_Serbest_Liste_Sayfa_Ayarlari::Liste_Dokum_Ozellikleri_Kaydet(const QString& ad) {
  if (!depo_ || ad.trimmed().isEmpty()) return true;
  try {
    if (const auto h = depo_->dokumOzellikleriKaydet(ad, ozellikler())) {
      // Without the write right the settings are used for this printout only.
      if (*h != kYetkiYokMesaji) {
        ui::showMessage({*h, QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
        return false;
      }
    }
  } catch (const mvx::db::DbError& e) {
    ui::showMessage({e.userMessage(), QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
    return false;
  }
  return true;
}

// Runs at each margin change, so "Hazırla" is enabled only while the collected settings pass
// hazirlanabilir.
void Form_Serbest_Liste_Sayfa_Ayarlari::Kontrol() { Cmd_Hazirla_->setEnabled(hazirlanabilir(ozellikler())); }

void Form_Serbest_Liste_Sayfa_Ayarlari::Cmd_Hazirla_Click() {
  // The button's state covers clicks alone; this public method can also be called directly.
  if (!hazirlanabilir(ozellikler())) return;
  // Storing comes before the question about the width, so a paper picked there is not in the
  // record saved by this click.
  if (!Liste_Dokum_Ozellikleri_Kaydet(listeAdi_)) return;
  SayfaAyari a = sayfaAyari(ozellikler(), Txt_Tarih_->text(), Chk_Cerceve_->isChecked(),
                            Chk_Yatay_Cizgiler_->isChecked(), Chk_Dikey_Cizgiler_->isChecked());
  // A value comes back only when the table does not fit, and it is the ratio that would shrink it.
  if (const auto oran = sigdirmaGerekir(liste_, a)) {
    Sig_Orn = *oran;
    Form_Serbest_Liste_Secim secim(this, a.sayfaCinsi);
    secim.exec();
    // Leaving the dialog without "Tamam" gives false and an empty paper, so neither branch runs
    // and the settings go on unchanged.
    if (secim.sigdir()) {
      a.sigdirmaOrani = Sig_Orn;
    } else if (!secim.kagit().isEmpty()) {
      // A change of paper goes with full size, so the shrink ratio is set to 1.
      a.sigdirmaOrani = 1;
      a.sayfaCinsi = secim.kagit();
      // Shows the new paper on the form as well, so that a further "Hazırla" starts from it and
      // stores it.
      const int i = Cmb_Kagit_Turu_->findText(kagitAdi(secim.kagit()));
      if (i >= 0) Cmb_Kagit_Turu_->setCurrentIndex(i);
    }
  }
  // Set before the trial below, so sonAyar also returns settings that the engine then turns down.
  sonAyar_ = a;
  // Margins that leave no row, or a ratio too small, have no page to show.
  const SerbestSayfaMotoru deneme(liste_, a);
  if (const auto h = deneme.hazirlikHatasi()) {
    ui::showMessage({*h, QStringLiteral("Dikkat"), ui::Icon::Warning, ui::Buttons::Ok}, this);
    // The form stays open here, so the margins or the paper can be corrected and tried again.
    return;
  }
  Form_Serbest_Liste onizleme(this, liste_, a);
  onizleme.exec();
  // The form closes once the preview has been closed, whichever way that happened.
  accept();
}

// Opens with neither choice ticked and the paper box on the current paper. A code whose name is
// not in the box leaves the box's own first selection.
Form_Serbest_Liste_Secim::Form_Serbest_Liste_Secim(QWidget* parent, const QString& kagit) : QDialog(parent) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("UYARI"));
  auto* etiket = new QLabel(QStringLiteral("Dökümünü istediğiniz liste kağıda sığmıyor."), this);
  etiket->setObjectName(QStringLiteral("Label1"));
  Op_Sigdir_ = new QRadioButton(QStringLiteral("Sığdır"), this);
  Op_Sigdir_->setObjectName(QStringLiteral("Op_Sigdir"));
  Op_Kagit_Turu_Degistir_ = new QRadioButton(QStringLiteral("Kağıt Türünü Değiştir"), this);
  Op_Kagit_Turu_Degistir_->setObjectName(QStringLiteral("Op_Kagit_Turu_Degistir"));
  Cmb_Kagit_Turu_ = new QComboBox(this);
  Cmb_Kagit_Turu_->setObjectName(QStringLiteral("Cmb_Kagit_Turu"));
  Cmb_Kagit_Turu_->addItems(kagitTurleri());
  const int i = Cmb_Kagit_Turu_->findText(kagitAdi(kagit));
  if (i >= 0) Cmb_Kagit_Turu_->setCurrentIndex(i);
  auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
  tamam->setObjectName(QStringLiteral("Cmd_Tamam"));
  tamam->setAutoDefault(false);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(etiket);
  ana->addWidget(Op_Sigdir_);
  auto* kagitSatiri = new QHBoxLayout;
  kagitSatiri->addWidget(Op_Kagit_Turu_Degistir_);
  kagitSatiri->addWidget(Cmb_Kagit_Turu_);
  ana->addLayout(kagitSatiri);
  ana->addWidget(tamam, 0, Qt::AlignRight);
  // Switching the choice sends toggled from both buttons, one off and one on. Reacting just to
  // "on" makes the result independent of their order.
  connect(Op_Sigdir_, &QRadioButton::toggled, this, [this](bool on) { if (on) Cmb_Kagit_Turu_->setEnabled(false); });
  connect(Op_Kagit_Turu_Degistir_, &QRadioButton::toggled, this,
          [this](bool on) { if (on) Cmb_Kagit_Turu_->setEnabled(true); });
  connect(tamam, &QPushButton::clicked, this, &Form_Serbest_Liste_Secim::Cmd_Tamam_Click);
  new ui::FormBehavior(this);
}

// Whatever is not "Sığdır" counts as a choice of paper, including no tick at all. When shrinking,
// the paper is left empty, so the two results never both carry a choice.
void Form_Serbest_Liste_Secim::Cmd_Tamam_Click() {
  sigdir_ = Op_Sigdir_->isChecked();
  kagit_ = sigdir_ ? QString() : kagitKodu(Cmb_Kagit_Turu_->currentText());
  accept();
}
