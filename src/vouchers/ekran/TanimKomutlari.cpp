/*
 * Carries out the definition commands shared by the voucher screens and builds their common
 * widgets. The commands hold no state: the screen passes in its code, its rights and its
 * FormBehavior, and the period and database come from durum() at the time of the call. Database
 * work runs inside Komut::Calistir, whose false result ends the command.
 */
#include "vouchers/ekran/TanimKomutlari.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "platform/message/MessageService.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "vouchers/NakitFisiTanimi.h"
#include "shell/EkranKaydi.h"
#include "vouchers/ekran/frmGenelNakitFisiSecim.h"
#include "vouchers/ekran/frmGenelNakitFisiYukle.h"

namespace NakitFisiEkrani {

void TanimKopyala(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki) {
  if (kod < 1) {
    mvx::ui::warning(QStringLiteral("Önce bir tanım seçmelisiniz."), QStringLiteral("Tanım seçilmemiş"), ekran);
    return;
  }
  if (!davranis.requireWriteRight()) return;
  // The new code is one above the highest in the database, so with 7 as the highest the copy gets
  // 8. If the read fails, the load dialog is not opened.
  int yeni = 1;
  if (!Komut::Calistir(yordam, [&] { yeni = NakitFisi::EnBuyukKod(durum().BordroDb) + 1; },
                       Komut::HataDavranisi::Uyari, ekran))
    return;
  frmGenelNakitFisiYukle yukle(1, kod, yeni, durum().donem, yazmaHakki, ekran);
  mvx::ui::execModal(yukle);
}

bool TanimSil(QWidget* ekran, const QString& yordam, int kod, mvx::ui::FormBehavior& davranis, bool yazmaHakki) {
  // Code 0 means that no definition is chosen, so there is nothing to ask about.
  if (kod == 0) return false;
  mvx::ui::MessageRequest soru;
  soru.text = QString::number(kod) + QStringLiteral(" kodlu nakit fişi bilgileri silinecektir, onaylıyor musunuz?");
  soru.title = QStringLiteral("Kayıt silinecektir");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNo;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, ekran) != mvx::ui::Answer::Yes) return false;
  if (!davranis.requireWriteRight()) return false;
  return Komut::Calistir(yordam, [&] { NakitFisi::TanimSil(durum().BordroDb, kod, yazmaHakki); },
                         Komut::HataDavranisi::Uyari, ekran);
}

int TanimSec(QWidget* ekran, bool yazmaHakki) {
  frmGenelNakitFisiSecim secim(0, durum().donem, yazmaHakki, ekran);
  mvx::ui::execModal(secim);
  return secim.lngSecilenNakitFisiKod();
}

void StandartTanimYukle(QWidget* ekran, mvx::ui::FormBehavior& davranis, bool yazmaHakki,
                        const std::function<void()>& temizle) {
  // The right is checked before temizle runs; otherwise a user without it would lose the
  // definition on the screen and get no list.
  if (!davranis.requireWriteRight()) return;
  temizle();
  frmGenelNakitFisiSecim secim(1, durum().donem, yazmaHakki, ekran);
  mvx::ui::execModal(secim);
}

void NakitBilgileriBagla(QPushButton* dugme, QWidget* ekran, const EkranAcici* acici, const EkranHaklari& haklar) {
  static const QString kAd = QStringLiteral("Frm_Nakit_Bilgileri");
  dugme->setEnabled(Ekranlar::Kayitli(kAd));
  // The acici pointer is captured and read at each click, so an opener set later is still found;
  // the object it points to must outlive the connection. haklar is copied.
  QObject::connect(dugme, &QPushButton::clicked, ekran, [ekran, acici, haklar] {
    if (*acici) {
      (*acici)(kAd, ekran);
      return;
    }
    if (!Ekranlar::Kayitli(kAd)) return;
    QWidget* acilan = Ekranlar::Uret({kAd, {}, haklar, ekran});
    if (auto* dlg = qobject_cast<QDialog*>(acilan)) {
      mvx::ui::execModal(*dlg);
      // Deleted at once, or each click would leave one more closed dialog under the screen until
      // that is destroyed.
      delete dlg;
    }
  });
}

QGroupBox* Cerceve(QWidget* sahip, const QString& ad, const QString& baslik) {
  auto* c = new QGroupBox(baslik, sahip);
  c->setObjectName(ad);
  return c;
}

void TumSatirlar(mvx::grid::GridView* g, int satir) {
  g->setVisibleRowsHint(satir);
  // With rows of 20 pixels, a header of 25 and 5 rows this gives 20 * 5 + 25 + 4 = 129.
  g->setMinimumHeight(g->verticalHeader()->defaultSectionSize() * satir + g->horizontalHeader()->sizeHint().height() + 4);
}

void SecenekKutulariKur(QWidget* sahip, QLayout* duzen, std::initializer_list<SecenekKutusu> kutular) {
  for (const auto& [hedef, yazi] : kutular) {
    *hedef = new QCheckBox(QString::fromUtf8(yazi.second), sahip);
    (*hedef)->setObjectName(QString::fromLatin1(yazi.first));
    duzen->addWidget(*hedef);
  }
}

}  // namespace NakitFisiEkrani
