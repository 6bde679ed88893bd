#pragma once
// "PERSONEL YAKINLARINDAN GİRİLEN ÇOCUK SAYILARININ PERSONEL BİLGİLERİNE AKTARIMI"
// (frmCocukSayilariGuncelle) without a window: every person of the working month, in every ticked
// institution, gets the children counted from the relatives by the engine's rule
// (genelmodule::CocuguSay, the 14th of the month): Per_CocukSayisi_0_6 = the children under six,
// Per_CocukSayisi_7_18 = every other child (one over eighteen only while at school up to 25, or
// disabled), each without the disabled ones, who count in Per_CocukSayisi_0_6_Engelli and
// Per_CocukSayisi_7_18_Engelli (any age over six); Per_CocukSayisi = all four,
// Per_CocukSayisi_18_Ustu = the child count of the minimum living allowance. A difference period
// has no month to count by and is refused.

#include "bulk/KurumIslemleri.h"

namespace Toplu {

inline const QString kFarkDonemiCocukSayisi =
    QStringLiteral("Fark dönemlerinde çocuk sayıları aktarılamaz. Lütfen bir takvim ayı seçiniz.");

// One institution's database (inside the caller's unit of work): the persons written.
qint64 KurumCocukSayilariniYaz(const mvx::db::Database& db, int yil, int ay);
// Over the ticked institutions (see KurumIslemleri.h). Throws IsHatasi in a difference period.
KurumRaporu CocukSayilariniAktar(const Donem& secili, const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar,
                                 mvx::liste::ListeIlerleme& ilerleme);

}  // namespace Toplu
