#include "payments/YollukKisileri.h"

#include "common/Okuyucular.h"

namespace Odeme {

QList<YollukKisisi> YollukKisileri(const Donem& donem) {
  QList<YollukKisisi> l;
  for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral("SELECT Per_Ad, Per_Soyad, Per_Sira_No FROM Personel_Genel "
                                                               "WHERE Per_Ay = ? ORDER BY Per_Ad, Per_Soyad"),
                                                {donem.Ay});
       c.next();)
    l.append({MGenel::NullToCurrency(c, 2).wholePart(), MGenel::NullToTrimmedString(c, 0), MGenel::NullToTrimmedString(c, 1)});
  return l;
}

std::optional<YollukKisiBilgisi> YollukKisiBilgisiOku(const Donem& donem, qint32 no) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Per_Ad, Per_Soyad, Per_TcKimlikNo, Per_Banka_Hesap_No, Per_Gorev, Per_Derece, Per_Kademe, "
                     "Per_Gosterge, Per_EkGosterge, Per_Ucretli, Per_NakilAtamaTarihi FROM Personel_Genel "
                     "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
      {no, donem.Ay});
  if (!c.next()) return std::nullopt;
  const auto m = [&](int i) { return MGenel::NullToTrimmedString(c, i); };
  const auto n = [&](int i) { return MGenel::NullToCurrency(c, i).wholePart(); };
  YollukKisiBilgisi k;
  k.ad = m(0);
  k.soyad = m(1);
  k.tcKimlikNo = m(2);
  k.ibanNo = m(3);
  k.gorev = m(4);
  k.derece = n(5);
  k.kademe = n(6);
  k.gosterge = n(7);
  k.ekGosterge = n(8);
  k.ucretli = int(n(9));
  k.atamaTarihi = c.value(10);
  return k;
}

}  // namespace Odeme
