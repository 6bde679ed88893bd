/*
 * Ties one KlasorKilidi lock on the lock file in the program folder to the Turkish texts about its
 * holder.
 */
#include "designer/DizaynKilidi.h"

#include <QDir>

#include "designer/DizaynDurumu.h"

namespace Dizayn {

QString KilitMesaji() {
  return QStringLiteral("Rapor dizaynları başka bir kullanıcı tarafından düzenleniyor.");
}

// A nameless user passes an empty list, not a list holding one empty text.
DizaynKilidi::DizaynKilidi(const QString& programYolu, const QString& kullanici)
    : kilit_(QDir(programYolu).filePath(QString::fromLatin1(kKilitDosyasi)),
             kullanici.isEmpty() ? QStringList{} : QStringList{kullanici}) {}

bool DizaynKilidi::al() { return kilit_.al() == KlasorKilidi::Kilit::Durum::Alindi; }

bool DizaynKilidi::alindi() const { return kilit_.alindi(); }

// With no holder recorded the bare message is returned, so the user never sees "Düzenleyen:" with
// nothing after it.
QString DizaynKilidi::mesaj() const {
  if (!kilit_.sahip().var) return KilitMesaji();
  return KilitMesaji() + QStringLiteral("\nDüzenleyen: ") + kilit_.sahip().metin();
}

QString DizaynKilidi::devralmaSorusu() const {
  return KlasorKilidi::DevralmaSorusu(QStringLiteral("Rapor dizaynlarının düzenlenmesi"), kilit_.sahip(),
                                      kilit_.yol());
}

}  // namespace Dizayn
