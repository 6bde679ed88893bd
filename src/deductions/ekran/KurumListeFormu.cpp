/*
 * Provides the common window of the lists that run over institutions: it lays out the grid, the
 * options and the progress frame, and drives a run from the button to the preview. Yazdir_Click
 * asks denetle() for a refusal, settles the number of copies, calls the derived class's calistir()
 * under the progress frame and then shows its result. The grid and the selection belong to the
 * derived screen and are only pointed to here, so they must outlive this form.
 */
#include "deductions/ekran/KurumListeFormu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/AyaBagli.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace {

QPushButton* dugme(QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi) {
  QPushButton* d = mvx::ui::namedButton(sahip, ad, yazi);
  duzen->addWidget(d);
  return d;
}

}  // namespace

KurumListeFormu::KurumListeFormu(const EkranHaklari& haklar, const QString& listeAdi, const QString& baslik,
                                 mvx::grid::Sheet& kurumlar, mvx::liste::ListeSecimi& secim, int tasarlananNusha,
                                 QWidget* parent)
    : QDialog(parent), haklar_(haklar), listeAdi_(listeAdi), kurumlar_(&kurumlar), secim_(&secim) {
  // The list's name serves as object name, as the key of the stored copies and as the prefix of
  // the command names, so changing it also loses sight of the copies stored before.
  setObjectName(listeAdi);
  Kabuk::AyaBagli(this);  // the working month's list: a month change opens it anew
  setWindowTitle(genelmodule::FormCaption(baslik));
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  mvx::liste::KurumSecimAyarlari kurumAyarlari;
  kurumAyarlari.cerceveAdi = QStringLiteral("fraKurum");
  kurum_ = new mvx::liste::KurumSecimCercevesi(*secim_, kurumAyarlari, this);
  vspKurumlar_ = kurum_->izgara();
  ust->addWidget(kurum_, 1);

  secenekler_ = new QGroupBox(QStringLiteral("Liste Bilgileri"), this);
  secenekler_->setObjectName(QStringLiteral("fraListeBilgileri"));
  secenekDuzeni_ = new QVBoxLayout(secenekler_);
  nushaVar_ = tasarlananNusha > 0;
  auto* nusha = new QHBoxLayout;
  auto* nushaEtiketi = new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), secenekler_);
  nusha->addWidget(nushaEtiketi);
  // The box is made even for a list without copies, because the constructor and Yazdir_Click use
  // it without asking; it is then hidden and holds 1.
  txtNushaSayisi_ = new QLineEdit(secenekler_);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  secenekDuzeni_->addLayout(nusha);
  nushaEtiketi->setVisible(nushaVar_);
  txtNushaSayisi_->setVisible(nushaVar_);
  ust->addWidget(secenekler_);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(this, dugmeler, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(this, dugmeler, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(this, dugmeler, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  secim_->setSiralanabilirSonSutun(std::max(kurumlar_->maxCols(), secim_->isaretSutunu()));  // any column sorts
  kurum_->yenile();

  // The value to fall back on if the stored one cannot be read: a design value of 3 gives 3, and 0
  // gives 1.
  int n = std::max(1, tasarlananNusha);
  if (nushaVar_)
    Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiOku"),
                    [&] { n = IcraListeleri::NushaSayisiOku(durum().SabitDb, listeAdi_, tasarlananNusha); },
                    Komut::HataDavranisi::Uyari, this);
  txtNushaSayisi_->setText(QString::number(n));

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
  // The function is looked up at the click, so it can be given after construction.
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Yazdir_, &QPushButton::clicked, this, &KurumListeFormu::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), Yazdir_);
}

KurumListeFormu::~KurumListeFormu() = default;

// Passing an empty function disables the button again.
void KurumListeFormu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

void KurumListeFormu::Yazdir_Click() {
  // The slot is public and also bound to F7, so a call during a run has to be ignored here.
  if (ilerleme_->calisiyor()) return;
  // The refusal comes before the copies are stored, so a refused run changes nothing.
  if (const QString ret = denetle(); !ret.isEmpty()) {
    mvx::ui::warning(ret, {}, this);
    return;
  }
  const int nusha = IcraListeleri::NushaSayisi(txtNushaSayisi_->text());
  // The copies are kept for the next print only with the write right.
  if (nushaVar_ && haklar_.yazma &&
      !Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiKaydet"), [&] {
        mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, listeAdi_, txtNushaSayisi_->text());
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;
  // Shows the number this run uses, so an emptied box now reads 1.
  txtNushaSayisi_->setText(QString::number(nusha));

  // Declared outside the lambdas because they hand back only success or failure; the result itself
  // is carried out through this variable.
  IcraListeleri::KrmSonuc sonuc;
  const bool tamam = ilerleme_->calistir(Yazdir_, [&] {
    return Komut::Calistir(listeAdi_ + QStringLiteral(":Yazdir_Click"), [&] { sonuc = calistir(nusha, *ilerleme_); },
                           Komut::HataDavranisi::DevamEdilebilir, this);
  });
  // A cancelled run ends silently, without the list of skipped institutions.
  if (!tamam || sonuc.iptalEdildi) return;

  // Shown before the report is tested, so the user learns of skipped institutions even when
  // nothing could be listed; in that case both messages appear in turn.
  if (!sonuc.atlananlar.isEmpty()) mvx::ui::warning(atlananlarBasligi_ + sonuc.atlananlar.join(u'\n'), {}, this);
  if (!sonuc.rapor) {
    mvx::ui::info(bosMesaji_, {}, this);
    return;
  }
  // The report is moved out, so whoever shows it owns it from here on and sonuc.rapor is empty
  // afterwards.
  if (onizleyici_)
    onizleyici_(std::move(sonuc.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
}

void KurumListeFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximized flag to the present state instead of replacing it, each time the window is
  // shown.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void KurumListeFormu::closeEvent(QCloseEvent* event) {
  // The progress frame sees the event first. When it returns true the close stops here and QDialog
  // does not handle it.
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}
