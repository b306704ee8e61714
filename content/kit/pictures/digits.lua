for digit = 0, 9 do
  picture("digit_" .. digit, kit.art.digit(digit, 64))
  picture("text_countdown_" .. digit, kit.art.digit(digit, 44))
  picture(tostring(digit), "kit/text_countdown_" .. digit)
  picture(digit .. "_nor", kit.art.digit(digit, 44, "silver"))
end

for name, sign in pairs { plus = "+", minus = "−", times = "×", point = ".", comma = "," } do
  picture("digit_" .. name, kit.art.digit(sign, 64))
end
