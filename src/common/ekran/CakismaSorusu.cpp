#include "common/ekran/CakismaSorusu.h"

#include <QPointer>
#include <QWidget>

#include "common/Metinler.h"
#include "platform/message/MessageService.h"

namespace Cakisma {

Soru EkranSorusu(QWidget* sahip) {
  return [sahip = QPointer<QWidget>(sahip)] {
    namespace ui = mvx::ui;
    return ui::showMessage({kSoru, QStringLiteral("Uyarı"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No},
                           sahip.data()) == ui::Answer::Yes;
  };
}

QString SatirYokMetni(const QString& kisi, int ay, const QString& yenidenOkunacak) {
  return QStringLiteral(
             "%1 personelinin %2 ayı kaydı artık yok; başka bir kullanıcı silmiş ya da bir nakil işlemi taşımış "
             "olabilir.\nYazdığınız bilgiler kaydedilmedi.\n\n%3 yeniden okunsun mu? (Hayır: yazdıklarınız ekranda kalır.)")
      .arg(kisi.simplified(), Module_Ortak::AyAdiGetir(ay), yenidenOkunacak);
}

bool SatirYokSorusu(QWidget* sahip, const QString& kisi, int ay, const QString& yenidenOkunacak) {
  namespace ui = mvx::ui;
  return ui::showMessage({SatirYokMetni(kisi, ay, yenidenOkunacak), QStringLiteral("UYARI"), ui::Icon::Warning,
                          ui::Buttons::YesNo, ui::Answer::No},
                         sahip) == ui::Answer::Yes;
}

}  // namespace Cakisma
