SkinTexture=LinneaSkin.jpg
REyeTexture=LinneaEyeR.jpg
LEyeTexture=LinneaEyeL.jpg
MouthTexture=Mouth.jpg
TongueTexture=Tongue.jpg
UTeethTexture=TeethUpper.jpg
LTeethTexture=TeethLower.jpg
ModelFile=B1.tva
