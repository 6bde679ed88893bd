#include "deductions/ekran/KurumListeFormu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/UpDownArrows.h"

namespace {

QPushButton* dugme(QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi) {
  auto* d = new QPushButton(yazi, sahip);
  d->setObjectName(ad);
  d->setAutoDefault(false);
  duzen->addWidget(d);
  return d;
}

}  // namespace

KurumListeFormu::KurumListeFormu(const EkranHaklari& haklar, const QString& listeAdi, const QString& baslik,
                                 mvx::grid::Sheet& kurumlar, mvx::liste::ListeSecimi& secim, int tasarlananNusha,
                                 QWidget* parent)
    : QDialog(parent), haklar_(haklar), listeAdi_(listeAdi), kurumlar_(&kurumlar), secim_(&secim) {
  setObjectName(listeAdi);
  setWindowTitle(genelmodule::FormCaption(baslik));
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  auto* kurum = new QGroupBox(QStringLiteral("Kurum Seçimi"), this);
  kurum->setObjectName(QStringLiteral("fraKurum"));
  auto* kurumDuzeni = new QVBoxLayout(kurum);
  vspKurumlar_ = new mvx::grid::GridView(kurum);
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  vspKurumlar_->setSheet(kurumlar_);
  kurumDuzeni->addWidget(vspKurumlar_, 1);
  auto* aralik = new QHBoxLayout;
  auto kutuEkle = [&](const QString& ad, const QString& etiket, const QString& okAdi, mvx::ui::UpDownArrows*& ok) {
    aralik->addWidget(new QLabel(etiket, kurum));
    auto* k = new QLineEdit(kurum);
    k->setObjectName(ad);
    k->setAlignment(Qt::AlignRight);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    aralik->addWidget(k);
    ok = new mvx::ui::UpDownArrows(kurum);
    ok->setObjectName(okAdi);
    ok->setFixedHeight(k->sizeHint().height());
    aralik->addWidget(ok);
    return k;
  };
  mvx::ui::UpDownArrows *okBaslangic = nullptr, *okBitis = nullptr;
  txtKurumBaslangic_ =
      kutuEkle(QStringLiteral("txtKurumBaslangic"), QStringLiteral("Başlangıç"), QStringLiteral("UpDown2"), okBaslangic);
  txtKurumBitis_ = kutuEkle(QStringLiteral("txtKurumBitis"), QStringLiteral("Bitiş"), QStringLiteral("UpDown3"), okBitis);
  aralik->addStretch(1);
  QPushButton* isaretli = dugme(kurum, aralik, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = dugme(kurum, aralik, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  kurumDuzeni->addLayout(aralik);
  ust->addWidget(kurum, 1);

  secenekler_ = new QGroupBox(QStringLiteral("Liste Bilgileri"), this);
  secenekler_->setObjectName(QStringLiteral("fraListeBilgileri"));
  secenekDuzeni_ = new QVBoxLayout(secenekler_);
  auto* nusha = new QHBoxLayout;
  nusha->addWidget(new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), secenekler_));
  txtNushaSayisi_ = new QLineEdit(secenekler_);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  secenekDuzeni_->addLayout(nusha);
  ust->addWidget(secenekler_);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(this, dugmeler, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(this, dugmeler, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(this, dugmeler, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  baglayici_ = new mvx::liste::ListeSecimBaglayici(vspKurumlar_, *secim_);
  secim_->setSiralanabilirSonSutun(std::max(kurumlar_->maxCols(), secim_->isaretSutunu()));  // any column sorts
  txtKurumBaslangic_->setText(QStringLiteral("1"));
  txtKurumBitis_->setText(QString::number(kurumlar_->maxRows()));
  baglayici_->aralikKutulari(txtKurumBaslangic_, txtKurumBitis_, okBaslangic, okBitis,
                             mvx::liste::ListeSecimi::KilitliHucre::Atla);
  connect(isaretli, &QPushButton::clicked, this, [this] { tumuIsaretli(); });
  connect(isaretsiz, &QPushButton::clicked, this, [this] { tumuIsaretsiz(); });

  int n = tasarlananNusha;
  Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiOku"),
                  [&] { n = IcraListeleri::NushaSayisiOku(durum().SabitDb, listeAdi_, tasarlananNusha); },
                  Komut::HataDavranisi::Uyari, this);
  txtNushaSayisi_->setText(QString::number(n));

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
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

void KurumListeFormu::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

void KurumListeFormu::tumuIsaretli() {
  secim_->tumunuIsaretle(true);
  txtKurumBitis_->setText(QString::number(kurumlar_->maxRows()));
}

void KurumListeFormu::tumuIsaretsiz() {
  txtKurumBaslangic_->setText(QStringLiteral("0"));
  secim_->tumunuIsaretle(false);
}

void KurumListeFormu::Yazdir_Click() {
  if (calisiyor_) return;
  const int nusha = IcraListeleri::NushaSayisi(txtNushaSayisi_->text());
  // The copies are kept for the next print only with the write right.
  if (haklar_.yazma &&
      !Komut::Calistir(listeAdi_ + QStringLiteral(":NushaSayisiKaydet"), [&] {
        mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, listeAdi_, txtNushaSayisi_->text());
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return;
  txtNushaSayisi_->setText(QString::number(nusha));

  calisiyor_ = true;
  Yazdir_->setEnabled(false);
  ilerleme_->sifirla();
  ilerleme_->show();
  ilerleme_->raise();
  IcraListeleri::KrmSonuc sonuc;
  const bool tamam = Komut::Calistir(listeAdi_ + QStringLiteral(":Yazdir_Click"), [&] { sonuc = calistir(nusha, *ilerleme_); },
                                     Komut::HataDavranisi::DevamEdilebilir, this);
  ilerleme_->sifirla();
  ilerleme_->hide();
  Yazdir_->setEnabled(true);
  calisiyor_ = false;
  if (!tamam || sonuc.iptalEdildi) return;

  if (!sonuc.atlananlar.isEmpty())
    mvx::ui::warning(QStringLiteral("Aşağıdaki kurumlar listeye alınamadı:\n") + sonuc.atlananlar.join(u'\n'), {}, this);
  if (!sonuc.rapor) {
    mvx::ui::info(QStringLiteral("Seçilen kurumlarda listelenecek bilgi bulunamadı."), {}, this);
    return;
  }
  if (onizleyici_)
    onizleyici_(std::move(sonuc.rapor), this);
  else
    rpt::ReportViewer::showReport(std::move(sonuc.rapor), this);
}

void KurumListeFormu::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void KurumListeFormu::closeEvent(QCloseEvent* event) {
  if (calisiyor_) {
    ilerleme_->iptalEt();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
