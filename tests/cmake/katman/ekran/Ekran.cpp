void ornekEkran() {}
