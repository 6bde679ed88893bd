/*
 * Shows the promotion switches of the working month as check boxes and stores them when they
 * differ from what was read. The constructor reads the month's row into okunan_ and sets the boxes
 * from it; ekrandaki gathers the boxes into the same structure, and ParametreleriKaydet compares
 * the two. F2 and closing both go through that method. The first-month option takes another path:
 * it is a setting of the program, not of the month's row, and only the exit button hands it over.
 */
#include "promotions/ekran/frmTerfiParametreleri.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "engine/ClsGenelParametreler.h"
#include "common/durum/ProgramDonemi.h"
#include "common/Hata.h"
#include "common/ekran/Komut.h"
#include "engine/DonemNesneleri.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "promotions/TerfiSecenegi.h"

namespace ui = mvx::ui;

frmTerfiParametreleri::frmTerfiParametreleri(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("Terfi Hesabı Parametreleri"));
  auto* ana = new QVBoxLayout(this);
  // Each box joins the layout as it is made, so the order of the calls below is the order on the
  // screen.
  const auto kutu = [&](const char* ad, const QString& yazi) {
    auto* k = new QCheckBox(yazi, this);
    k->setObjectName(QString::fromLatin1(ad));
    ana->addWidget(k);
    return k;
  };
  chkKidemTerfisiOtomatikYap_ = kutu("chkKidemTerfisiOtomatikYap", QStringLiteral("Kıdem terfisini otomatik yap."));
  chkEmTazmOranFarkiAl_ = kutu("chkEmTazmOranFarkiAl", QStringLiteral("Emekli tazminat oranı farkını al."));
  chkEmTazmOranFarkiIlkAy_ =
      kutu("chkEmTazmOranFarkiIlkAy", QStringLiteral("İlk Ay Emekli tazminat oranı farkını al."));
  chkLojmanTazmFarkiVer_ = kutu("chkLojmanTazmFarkiVer", QStringLiteral("Lojman tazminatı farkını ver."));
  CHK_BES_VAR_ = kutu("CHK_BES_VAR", QStringLiteral("Bireysel Emeklilik Kesintisi Yapılsın"));
  chkIlkAyArtisVar_ = kutu("chkIlkAyArtisVar", QStringLiteral("İlk Ay %100 Artış Kesintisi Yapılsın"));
  auto* cikis = ui::namedButton(this, QStringLiteral("cmdCikis"), QStringLiteral("&Çıkış (ESC)"));
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  alt->addWidget(cikis);
  ana->addLayout(alt);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();
  // Esc presses the exit button instead of just closing, so its handler also runs and takes the
  // first-month option.
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);

  // Opened from the constants editor the first-month option is not shown.
  const bool ilkAyGorunur = !istek.ozellikler.value(QStringLiteral("IlkAyGizli")).toBool();
  chkIlkAyArtisVar_->setVisible(ilkAyGorunur);
  // Set even when the box is hidden: the exit button writes its state back, so a hidden box has to
  // hold the current value to leave the option unchanged.
  chkIlkAyArtisVar_->setChecked(Terfi::IlkAyArtisVar());
  Komut::Calistir(QStringLiteral("frmTerfiParametreleri:Form_Load"), [this] {
    // With no row, okunan_ gets the default values and satirVar_ stays false, which locks the
    // boxes below. A failed read ends the same way, as both members keep their initial values.
    const std::optional<Terfi::TerfiParametreleri> p = Terfi::ParametreleriOku(durum().donem);
    satirVar_ = p.has_value();
    okunan_ = p.value_or(Terfi::TerfiParametreleri{});
  }, Komut::HataDavranisi::Uyari, this);
  // Filling the boxes from okunan_ makes ekrandaki() equal to it until the user changes something.
  chkKidemTerfisiOtomatikYap_->setChecked(okunan_.KidemTerfisiOtomatik);
  chkEmTazmOranFarkiAl_->setChecked(okunan_.EmTazmOranFarkiAl);
  chkEmTazmOranFarkiIlkAy_->setChecked(okunan_.EmTazmOranFarkiIlkAy);
  chkLojmanTazmFarkiVer_->setChecked(okunan_.LojmanTazmFarkiVer);
  CHK_BES_VAR_->setChecked(okunan_.BesKesintisi);
  // Without the write right, or without a constants row of the month, nothing can be stored.
  for (QCheckBox* k : {chkKidemTerfisiOtomatikYap_, chkEmTazmOranFarkiAl_, chkEmTazmOranFarkiIlkAy_,
                       chkLojmanTazmFarkiVer_, CHK_BES_VAR_})
    k->setEnabled(haklar_.yazma && satirVar_);

  connect(cikis, &QPushButton::clicked, this, [this] {
    Terfi::setIlkAyArtisVar(chkIlkAyArtisVar_->isChecked());
    close();
  });
}

// The first-month option is left out, so changing it alone causes no database write. A further
// switch must be read here and set in the constructor, or the comparison with okunan_ would go
// wrong.
Terfi::TerfiParametreleri frmTerfiParametreleri::ekrandaki() const {
  Terfi::TerfiParametreleri p;
  p.KidemTerfisiOtomatik = chkKidemTerfisiOtomatikYap_->isChecked();
  p.EmTazmOranFarkiAl = chkEmTazmOranFarkiAl_->isChecked();
  p.EmTazmOranFarkiIlkAy = chkEmTazmOranFarkiIlkAy_->isChecked();
  p.LojmanTazmFarkiVer = chkLojmanTazmFarkiVer_->isChecked();
  p.BesKesintisi = CHK_BES_VAR_->isChecked();
  return p;
}

bool frmTerfiParametreleri::ParametreleriKaydet() {
  const Terfi::TerfiParametreleri p = ekrandaki();
  // Comes before the question of rights, so a user who may not write can close an unchanged form
  // without a message.
  if (p == okunan_) return true;
  if (!davranis_->requireWriteRight()) return false;
  bool tamam = false;
  try {
    const Donem& d = durum().donem;
    Terfi::ParametreleriKaydet(d, p);
    // The month's general parameters reflect the stored row.
    ProgramDonemi::GenelParametrelerAyarla(std::make_shared<const ClsGenelParametreler>(d.BordroDb, d.Ay));
    // Taken over only after both calls above have succeeded. If one throws, okunan_ still differs
    // from the boxes and the next F2 or close tries again.
    okunan_ = p;
    tamam = true;
  } catch (const std::exception& e) {
    ui::warning(HataMetni(e), QStringLiteral("Uyarı"), this);
  }
  return tamam;
}

void frmTerfiParametreleri::keyPressEvent(QKeyEvent* olay) {
  if (olay->key() == Qt::Key_F2) {
    // The form stays open, and the key is not passed on to QDialog.
    ParametreleriKaydet();
    return;
  }
  QDialog::keyPressEvent(olay);
}

void frmTerfiParametreleri::closeEvent(QCloseEvent* olay) {
  // Does no work after an F2 that stored the values, because okunan_ then already matches the
  // boxes.
  ParametreleriKaydet();
  QDialog::closeEvent(olay);
}
